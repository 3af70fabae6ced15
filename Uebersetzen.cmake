# How every C++ the project compiles is compiled, the desktop program's and
# the browser module's alike: C++20 (its designated initialisers write the
# element table), and the compiler's warnings, as errors where the build
# asks for them (CMAKE_COMPILE_WARNING_AS_ERROR, the asan preset).
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
add_compile_options(-Wall -Wextra -Wpedantic)
