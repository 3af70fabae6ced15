// Inside a learning platform: reports to its SCORM 1.2 API.
export function Melden() {
  return {};
}
