#pragma once
#include <string>

// Shows the message in a box marked serious and ends the program with exit code 1.
[[noreturn]] void fatalError(const std::string& message);
