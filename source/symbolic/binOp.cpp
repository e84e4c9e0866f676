/*
 * Merges a and b into one operand list for a new product or sum and returns that node's simp
 * result; only the Mul and Add instantiations below are compiled, so no other T links.
 */
#include "symbolic/binOp.h"

#include <memory>

namespace symbolic {

template <class T>
ExprPtr binOp(const ExprPtr& a, const ExprPtr& b) {
    const auto ta = std::dynamic_pointer_cast<T>(a);
    const auto tb = std::dynamic_pointer_cast<T>(b);
    std::vector<ExprPtr> list;
    if (ta && tb) {
        list = ta->operands;
        list.insert(list.end(), tb->operands.begin(), tb->operands.end());
    } else if (ta) {
        list = ta->operands;
        list.push_back(b);
    } else if (tb) {
        list = tb->operands;
        list.push_back(a);
    } else {
        // Neither argument is of kind T, so both become operands, a before b.
        list = {a, b};
    }
    // The caller gets whatever simp returns, not necessarily this new node.
    return std::make_shared<T>(std::move(list))->simp();
}

template ExprPtr binOp<Mul>(const ExprPtr&, const ExprPtr&);
template ExprPtr binOp<Add>(const ExprPtr&, const ExprPtr&);

}  // namespace symbolic
