#include "symbolic/canonicalOrder.h"

#include <algorithm>

namespace symbolic {

// std::char_traits<char> compares characters as unsigned char, whatever the signedness of
// char, and orders a prefix before its extensions: exactly the canonical byte order.
bool canonicalLess(const ExprPtr& a, const ExprPtr& b) { return str(a).compare(str(b)) < 0; }

void sortCanonical(std::vector<ExprPtr>& list) {
    std::sort(list.begin(), list.end(), canonicalLess);
}

}  // namespace symbolic
