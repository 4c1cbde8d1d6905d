// The fixture folder, read whole.
#include "tests/testing/fixtures.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "tests/testing/run_bmi.h"  // read_file

namespace bmi::harness {

std::vector<fixture> all_fixtures() {
  namespace fs = std::filesystem;
  std::vector<fixture> fixtures;
  for (const auto& entry : fs::directory_iterator{fs::current_path()}) {
    if (entry.path().extension() != ".in") continue;
    const fs::path base = entry.path().filename().replace_extension();
    const std::string name = base.string();
    if (!fs::exists(name + ".out")) throw std::runtime_error{"a fixture without its .out: " + name};
    const bool failed = fs::exists(name + ".status");
    if (failed != fs::exists(name + ".err")) {
      throw std::runtime_error{"a fixture with a .status and no .err, or the other way: " + name};
    }
    fixtures.push_back({name, read_file(name + ".in"), read_file(name + ".out"),
                        failed ? std::stoi(read_file(name + ".status")) : 0,
                        failed ? read_file(name + ".err") : ""});
  }
  if (fixtures.empty()) throw std::runtime_error{"no fixtures in " + fs::current_path().string()};
  std::ranges::sort(fixtures, {}, &fixture::name);
  return fixtures;
}

}  // namespace bmi::harness
