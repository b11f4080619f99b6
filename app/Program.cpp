/*
 * Lists the modules to start and runs the main window, keeping the global FormMojitallyMain
 * pointing at it only while the loop runs.
 */
#include "app/Program.h"

#include <utility>

#include "app/Form_MojitallyMain.h"

namespace mojitally::Program {

std::vector<Modules::Module> ProgramModules() {
    std::vector<Modules::Module> modules = Modules::LibraryModules();
    // Appended last, so the window module starts after every library module.
    modules.push_back({"Form_MojitallyMain", Form_MojitallyMain::InitializeModule,
                       Form_MojitallyMain::FinalizeModule});
    return modules;
}

int RunMainWindow(Gui::FormHost& host, std::u16string argument1) {
    using mojitally::Form_MojitallyMain::FormMojitallyMain;
    Form_MojitallyMain::TFormMojitallyMain form(host, std::move(argument1));
    FormMojitallyMain = &form;
    form.Show();
    const int status = host.RunMessageLoop();
    // Cleared before the stack form is destroyed, so the pointer never outlives it.
    FormMojitallyMain = nullptr;
    return status;
}

}  // namespace mojitally::Program
