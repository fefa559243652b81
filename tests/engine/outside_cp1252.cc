// Compiled by a test that expects the compiler to refuse it: "ŝ" has no byte in
// code page 1252, so it cannot slip into engine text.
const char* kOutside = "ŝ";
