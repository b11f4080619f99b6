/*
 * Starts the library's modules in a fixed order and stops them in reverse. A Running object starts
 * every listed module in its constructor and stops the ones it started, either in its destructor
 * or at once when a module fails to start. Only one Running may exist at a time.
 */
#include <mojitally/Modules.h>

#include <stdexcept>

#include <mojitally/All_Draw.h>
#include <mojitally/All_File.h>
#include <mojitally/All_Screen.h>
#include <mojitally/Unit_DateTime.h>
#include <mojitally/Unit_DateTimeStr.h>
#include <mojitally/Unit_Mail.h>
#include <mojitally/Unit_PrintDefaults.h>
#include <mojitally/Unit_Rect.h>
#include <mojitally/Unit_Str.h>
#include <mojitally/Unit_Type.h>
#include <mojitally/Vcl_Screen.h>

namespace mojitally::Modules {
namespace {
// Set while a Running exists; cleared again once its modules have been stopped.
bool running = false;
}

#define MODULE(name)                                        \
    Module {                                                \
#name, name::InitializeModule, name::FinalizeModule \
    }

std::vector<Module> LibraryModules() {
    return {
        MODULE(Unit_Str),         MODULE(All_File),           MODULE(Vcl_Screen),
        MODULE(All_Screen),       MODULE(Unit_PrintDefaults), MODULE(Unit_Rect),
        MODULE(All_Draw),         MODULE(Unit_Mail),          MODULE(Unit_DateTime),
        MODULE(Unit_DateTimeStr), MODULE(Unit_Type),
    };
}

#undef MODULE

Running::Running(std::vector<Module> modules, Trace trace)
    : modules_(std::move(modules)), trace_(std::move(trace)) {
    if (running) throw std::logic_error("The modules are already running");
    running = true;
    try {
        // started_ grows only after Initialize returns, so a module that throws is never
        // finalised.
        for (; started_ < modules_.size(); ++started_) {
            if (trace_) trace_(Step::Initialize, modules_[started_].Name);
            modules_[started_].Initialize();
        }
    } catch (...) {
        StopStarted();
        throw;
    }
}

Running::~Running() {
    StopStarted();
}

void Running::StopStarted() {
    while (started_ > 0) {
        // Runs in reverse start order, so each module stops before the modules started ahead of
        // it.
        const Module& module = modules_[--started_];
        if (trace_) trace_(Step::Finalize, module.Name);
        module.Finalize();
    }
    running = false;
}

}  // namespace mojitally::Modules
