// The RAM demonstration of a case pair as text files, as the dialogs show it:
//   tables.csv  table,row,c0,c1,c2: "risk" (step 6), "step1-A" ... "step1-E", and for
//               species s = 0 ... 3 "step2-s", "step3-s", "step4-s", "step5-s"; each table
//               starts with its "title" row; cells as shown, empty where hidden;
//   maps.csv    step,species,area,value,class,colour (colour #rrggbb; class and colour
//               empty for an area drawn in outline);
//   charts.csv  chart,title,point,set,legend,value for the 23 RAM charts.
// Numbers that are not shown formatted carry 17 significant digits; a value that is not
// finite is an empty field.
#pragma once

#include <string>

#include "ecology/model/eco_case.h"

namespace ecoresults {

[[nodiscard]] std::string RamTablesCsv(const ecology::EcoCaseResults& analysed);
[[nodiscard]] std::string RamMapsCsv(const ecology::EcoCaseResults& analysed);
[[nodiscard]] std::string RamChartsCsv(const ecology::EcoCaseResults& analysed,
                                       const ecology::EcoCaseResults& base);

}  // namespace ecoresults
