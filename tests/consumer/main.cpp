#include "lib/Modules.h"
#include "lib/str/Unit_Str.h"

int main() {
    Modules::Running modules(Modules::LibraryModules());
    return Unit_Str::FormatIntStr(12345, 0, true, false) == u"12,345" ? 0 : 1;
}
