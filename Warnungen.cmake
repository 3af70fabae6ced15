# The compiler's warnings for every C++ the project compiles, the desktop
# program's and the browser module's alike; as errors where the build asks
# for them (CMAKE_COMPILE_WARNING_AS_ERROR, the asan preset).
add_compile_options(-Wall -Wextra -Wpedantic)
