#include "app/Program.h"

#include "app/Form_MojitallyMain.h"
#include "gui/core/Application.h"

namespace mojitally::Program {

std::vector<Modules::Module> ProgramModules() {
    std::vector<Modules::Module> modules = Modules::LibraryModules();
    modules.push_back({"Form_MojitallyMain", Form_MojitallyMain::InitializeModule,
                       Form_MojitallyMain::FinalizeModule});
    return modules;
}

int RunMainWindow(Gui::FormHost& host) {
    using mojitally::Form_MojitallyMain::FormMojitallyMain;
    Form_MojitallyMain::TFormMojitallyMain form(host);
    FormMojitallyMain = &form;
    form.Show();
    const int status = Gui::RunMessageLoop();
    FormMojitallyMain = nullptr;
    return status;
}

}  // namespace mojitally::Program
