#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <mojitally/Export.h>

// Module start and stop. Every module starts once, the modules it depends on first, and stops in
// the reverse order; the order is the explicit list below, never static-initialisation order.
namespace mojitally::Modules {

struct Module {
    std::string_view Name;
    void (*Initialize)();
    void (*Finalize)();
};

// The library's modules in start order; the program appends its window module.
[[nodiscard]] MOJITALLY_API std::vector<Module> LibraryModules();

enum class Step { Initialize, Finalize };
using Trace = std::function<void(Step, std::string_view name)>;

// Starts the modules on construction and stops the started ones in reverse on destruction. If a
// module fails to start, those already started are stopped before the error goes on. Only one
// set of modules may be running at a time.
class MOJITALLY_API Running {
  public:
    explicit Running(std::vector<Module> modules, Trace trace = {});
    ~Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

  private:
    void StopStarted();

    std::vector<Module> modules_;
    size_t started_ = 0;
    Trace trace_;
};

}  // namespace mojitally::Modules
