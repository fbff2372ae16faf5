// A thin wrapper over the terminfo layer of ncurses, so that its many
// short macros stay inside terminfo.cpp.
#pragma once

#include <string>

namespace terminfo {
// Loads the entry for $TERM for the terminal on `fd`; false when unknown.
bool Setup(int fd);
// A string capability, or nullptr when the terminal has none.
const char* String(const char* name);
// A numeric capability, or -1.
int Number(const char* name);
bool Flag(const char* name);
// A string capability with its parameters filled in and its padding expanded.
std::string Param(const char* capability, int p1);
std::string Param(const char* capability, int p1, int p2);
// Appends a capability (its padding expanded) to `out`; nothing for nullptr.
void Append(std::string& out, const char* capability);
}  // namespace terminfo
