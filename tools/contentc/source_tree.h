// Finding the content files: every table is one file `name.txt` or a folder
// `name/` of files read in file-name order; texts live in texts/, drawings in
// maps/. Anything that looks like content but names no table is an error.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace contentc {

struct ContentFiles {
  std::map<std::string, std::vector<std::string>> tables;  // record and text tables
  std::vector<std::string> maps;
};

ContentFiles find_content(const std::string& dir, const std::set<std::string>& record_tables,
                          const std::set<std::string>& text_tables);

}  // namespace contentc
