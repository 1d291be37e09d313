#include "forge/landscapes/sheets.h"
namespace forge::landscapes { void DrawSheets(Job&, const Site&) {} }
