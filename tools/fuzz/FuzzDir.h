#pragma once
#include <string>

// A scratch directory for one fuzzer process, in memory where the machine offers it (the save
// path syncs every write), removed with everything in it when the process ends.
namespace fuzzdir {

// Created on first use; the same path for the whole run.
const std::string& Path();
// Removes every entry, so each input starts from an empty directory.
void Clear();
void WriteFile(const std::string& name, const unsigned char* data, size_t size);
void MakeDirectory(const std::string& name);
std::string ReadFile(const std::string& name, bool* exists = nullptr);
// Names in the directory, sorted.
std::string ListNames();

}  // namespace fuzzdir
