#pragma once

// Every module of the library at once.
#include <mojitally/All_Draw.h>
#include <mojitally/All_File.h>
#include <mojitally/All_Screen.h>
#include <mojitally/EncodingError.h>
#include <mojitally/FileError.h>
#include <mojitally/Modules.h>
#include <mojitally/Unit_DateTime.h>
#include <mojitally/Unit_DateTimeStr.h>
#include <mojitally/Unit_Mail.h>
#include <mojitally/Unit_PrintDefaults.h>
#include <mojitally/Unit_Rect.h>
#include <mojitally/Unit_Str.h>
#include <mojitally/Unit_Type.h>
#include <mojitally/UserLanguage.h>
#include <mojitally/Utf8.h>
#include <mojitally/Vcl_Screen.h>
#include <mojitally/Version.h>
