// Simplification of products, sums and quotients.
//
// The rules are syntactic and work on one level: operands are used as they are, and only
// nodes built here are simplified in turn. Constants are recognised by their exact text
// ("0", "1", "-1"); folding looks only at the first two places of the sorted working list,
// where canonical order puts the constants, unless a sum operand sorts ahead of them.

#include <memory>

#include "symbolic/canonicalOrder.h"
#include "symbolic/factoring.h"
#include "symbolic/integerFolding.h"
#include "symbolic/simplify.h"

namespace symbolic {

namespace {

bool isConst(const ExprPtr& e, const char* text) {
    const auto c = std::dynamic_pointer_cast<Const>(e);
    return c && c->value == text;
}

const Const* asConst(const ExprPtr& e) { return dynamic_cast<const Const*>(e.get()); }

// Replaces the two leading constants of the list by their folded value, placed first.
void foldLeading(std::vector<ExprPtr>& list,
                 std::string (*fold)(const std::string&, const std::string&)) {
    ExprPtr folded =
        std::make_shared<Const>(fold(asConst(list[0])->value, asConst(list[1])->value));
    list.erase(list.begin());
    list.front() = std::move(folded);
}

bool leadingConstants(const std::vector<ExprPtr>& list) {
    return list.size() >= 2 && asConst(list[0]) && asConst(list[1]);
}

}  // namespace

ExprPtr Mul::simp() {
    // A zero factor is looked for before sorting, so this product keeps its order then.
    for (const ExprPtr& f : operands)
        if (isConst(f, "0")) return std::make_shared<Const>("0");

    sortCanonical(operands);
    std::vector<ExprPtr> work;
    for (const ExprPtr& f : operands)
        if (!isConst(f, "1")) work.push_back(f);

    // One pair of signs cancels; further "-1" factors are left to folding.
    if (work.size() >= 2 && isConst(work[0], "-1") && isConst(work[1], "-1"))
        work.erase(work.begin(), work.begin() + 2);

    while (leadingConstants(work)) foldLeading(work, foldProduct);

    // Quotient factors move into one quotient: the other factors and the numerators over
    // the denominators.
    std::vector<ExprPtr> others, nums, dens;
    for (const ExprPtr& f : work) {
        if (const auto q = std::dynamic_pointer_cast<Div>(f)) {
            nums.push_back(q->num);
            dens.push_back(q->den);
        } else {
            others.push_back(f);
        }
    }
    if (!dens.empty()) {
        others.insert(others.end(), nums.begin(), nums.end());
        ExprPtr num = std::make_shared<Mul>(others)->simp();
        ExprPtr den = std::make_shared<Mul>(dens)->simp();
        return std::make_shared<Div>(std::move(num), std::move(den))->simp();
    }

    // Every step that changes the list shortens it, so an unchanged length means that
    // nothing changed.
    if (work.size() == operands.size()) return shared_from_this();
    if (work.size() == 1) return work.front();
    if (work.empty()) return std::make_shared<Const>("1");
    return std::make_shared<Mul>(work);
}

ExprPtr Add::simp() {
    sortCanonical(operands);
    std::vector<ExprPtr> work;
    for (const ExprPtr& t : operands)
        if (!isConst(t, "0")) work.push_back(t);

    if (work.size() >= 2) work = pythagoras(work);

    // Constants fold at the front; the first time the front holds no two constants the
    // sum gets one attempt at factoring, whose result is final when it succeeds.
    while (work.size() >= 2) {
        if (leadingConstants(work)) {
            foldLeading(work, foldSum);
            continue;
        }
        bool factored = false;
        ExprPtr result = tryFactoring(work, factored);
        if (factored) return result;
        break;
    }

    if (work.size() == operands.size()) return shared_from_this();
    if (work.size() == 1) return work.front();
    if (work.empty()) return std::make_shared<Const>("0");
    return std::make_shared<Add>(std::move(work));
}

ExprPtr Div::simp() {
    const std::vector<ExprPtr> numFactors = factors(num);
    const std::vector<ExprPtr> denFactors = factors(den);
    const std::vector<ExprPtr> common = commonFactors(numFactors, denFactors);
    if (common.empty()) return divSimp(num, den);
    std::vector<std::string> names;
    for (const ExprPtr& f : common) names.push_back(str(f));
    ExprPtr reducedNum = factorOut(numFactors, names);
    ExprPtr reducedDen = factorOut(denFactors, names);
    return divSimp(reducedNum, reducedDen);
}

ExprPtr divSimp(const ExprPtr& num, const ExprPtr& den) {
    if (isConst(den, "1")) return num;
    if (isConst(num, "0")) return std::make_shared<Const>("0");
    return std::make_shared<Div>(num, den);
}

}  // namespace symbolic
