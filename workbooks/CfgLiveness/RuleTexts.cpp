/*
 * Composes the coloured warnings and numbered lists that the event texts are made of.
 */
#include "CfgLiveness/RuleTexts.h"

#include "common/Workbook.h"

namespace workbooks::liveness {

std::string warning(std::string_view words) {
    return colored("#FF0000", words);
}

// With "." as mark, the items A and B become "1.A<br/>2.B". An empty list gives an empty text.
std::string numberedItems(std::string_view mark, const std::vector<std::string>& items) {
    std::string text;
    Int number = 0;
    for (const std::string& item : items) {
        if (!text.empty()) text += "<br/>";
        text += fmt::format("{}{}{}", ++number, mark, item);
    }
    return text;
}

}  // namespace workbooks::liveness
