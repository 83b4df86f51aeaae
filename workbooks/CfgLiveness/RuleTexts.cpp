#include "CfgLiveness/RuleTexts.h"

#include "common/Workbook.h"

namespace workbooks::liveness {

std::string highlight(std::string_view words) {
    return fmt::format("<font color = '#00FF00'>{}</font>", words);
}

std::string warning(std::string_view words) {
    return fmt::format("<font color = '#FF0000'>{}</font>", words);
}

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
