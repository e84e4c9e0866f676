#pragma once

#include <string>
#include <vector>

#include "symbolic/Expr.h"

namespace symbolic {

// The texts of a list's nodes, one after another with the separator between neighbours:
// an empty list gives the empty text, a list of one that one text.
inline std::string joinTexts(const std::vector<ExprPtr>& list, const char* separator,
                             std::string (*text)(const ExprPtr&)) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += separator;
        out += text(list[i]);
    }
    return out;
}

}  // namespace symbolic
