#include "forge/animals/sheets.h"
namespace forge::animals { void AddSheets(Plan&, const std::vector<std::string>&) {} }
