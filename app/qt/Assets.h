#pragma once

#include <QByteArray>
#include <QIcon>

// The program's pictures and its icon font, compiled into the program file. Register() makes
// them readable under ":/".
namespace mojitally::Assets {

void Register();
QByteArray IconFont();
QIcon ProgramIcon();

}  // namespace mojitally::Assets
