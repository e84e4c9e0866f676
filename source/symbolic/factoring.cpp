#include "symbolic/factoring.h"

#include <cstddef>
#include <memory>

#include "symbolic/canonicalOrder.h"

namespace symbolic {

namespace {

std::vector<std::string> nameList(const std::vector<ExprPtr>& fs) {
    std::vector<std::string> names;
    names.reserve(fs.size());
    for (const ExprPtr& f : fs) names.push_back(str(f));
    return names;
}

// A candidate set of common factors: their printed forms, ascending, and the nodes of the
// earlier term of the pair in which the set was first found. Only the names identify it.
struct Divisor {
    std::vector<std::string> names;
    std::vector<ExprPtr> exprs;
};

// Whether the ascending names of a term contain the divisor's names as a sub-multiset.
bool contains(const std::vector<std::string>& term, const std::vector<std::string>& divisor) {
    std::size_t p = 0;
    for (const std::string& name : term) {
        if (p == divisor.size()) break;
        const int order = name.compare(divisor[p]);
        if (order == 0)
            ++p;
        else if (order > 0)
            return false;  // the divisor's name cannot come later in an ascending list
    }
    return p == divisor.size();
}

}  // namespace

std::vector<ExprPtr> factors(const ExprPtr& e) {
    if (const auto product = std::dynamic_pointer_cast<Mul>(e)) {
        sortCanonical(product->operands);
        return product->operands;
    }
    return {e};
}

std::vector<ExprPtr> commonFactors(const std::vector<ExprPtr>& x, const std::vector<ExprPtr>& y) {
    std::vector<ExprPtr> common;
    std::size_t i = 0, j = 0;
    while (i < x.size() && j < y.size()) {
        const int order = str(x[i]).compare(str(y[j]));
        if (order == 0) {
            common.push_back(x[i]);
            ++i;
            ++j;
        } else if (order < 0) {
            ++i;
        } else {
            ++j;
        }
    }
    return common;
}

ExprPtr factorOut(const std::vector<ExprPtr>& fs, const std::vector<std::string>& names) {
    std::vector<ExprPtr> kept;
    std::size_t i = 0, c = 0;
    while (i < fs.size() && c < names.size()) {
        const int order = str(fs[i]).compare(names[c]);
        if (order == 0) {
            ++i;
            ++c;
        } else if (order < 0) {
            kept.push_back(fs[i++]);
        } else {
            ++c;
        }
    }
    kept.insert(kept.end(), fs.begin() + static_cast<std::ptrdiff_t>(i), fs.end());
    if (kept.empty()) return std::make_shared<Const>("1");
    if (kept.size() == 1) return kept.front();
    return std::make_shared<Mul>(kept)->simp();
}

template <class T>
bool isTrig2(const ExprPtr& e, const std::string& x) {
    const auto product = std::dynamic_pointer_cast<Mul>(e);
    if (!product || product->operands.size() != 2) return false;
    for (const ExprPtr& f : product->operands) {
        const auto trig = std::dynamic_pointer_cast<T>(f);
        if (!trig || str(trig->arg) != x) return false;
    }
    return true;
}

template bool isTrig2<Cos>(const ExprPtr&, const std::string&);
template bool isTrig2<Sin>(const ExprPtr&, const std::string&);

std::vector<ExprPtr> pythagoras(const std::vector<ExprPtr>& terms) {
    std::vector<ExprPtr> list = terms;
    // Only the surface coordinates: the identity is wanted for the metric, nowhere else.
    for (const char* x : {"u", "v"}) {
        std::size_t cosine = list.size(), sine = list.size();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (cosine == list.size() && isTrig2<Cos>(list[i], x)) cosine = i;
            if (sine == list.size() && isTrig2<Sin>(list[i], x)) sine = i;
        }
        if (cosine == list.size() || sine == list.size()) continue;
        std::vector<ExprPtr> next{std::make_shared<Const>("1")};
        for (std::size_t i = 0; i < list.size(); ++i)
            if (i != cosine && i != sine) next.push_back(list[i]);
        list = std::move(next);
    }
    return list;
}

ExprPtr tryFactoring(const std::vector<ExprPtr>& terms, bool& factored) {
    std::vector<std::vector<ExprPtr>> factorLists;
    std::vector<std::vector<std::string>> nameLists;
    for (const ExprPtr& term : terms) {
        factorLists.push_back(factors(term));
        nameLists.push_back(nameList(factorLists.back()));
    }

    // Collect the distinct common-factor sets of all pairs, in pair order.
    std::vector<Divisor> divisors;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        for (std::size_t j = i + 1; j < terms.size(); ++j) {
            std::vector<ExprPtr> common = commonFactors(factorLists[i], factorLists[j]);
            if (common.empty()) continue;
            std::vector<std::string> names = nameList(common);
            bool known = false;
            for (const Divisor& d : divisors) known = known || d.names == names;
            if (!known) divisors.push_back({std::move(names), std::move(common)});
        }
    }
    factored = !divisors.empty();
    if (!factored) return nullptr;

    // The most widely shared divisor wins; ties go to the one found first.
    const Divisor* best = nullptr;
    std::size_t bestCount = 0;
    for (const Divisor& d : divisors) {
        std::size_t count = 0;
        for (const auto& names : nameLists) count += contains(names, d.names) ? 1 : 0;
        if (count > bestCount) {
            best = &d;
            bestCount = count;
        }
    }

    std::vector<ExprPtr> quotients, remaining;
    for (std::size_t t = 0; t < terms.size(); ++t) {
        if (contains(nameLists[t], best->names))
            quotients.push_back(factorOut(factorLists[t], best->names));
        else
            remaining.push_back(terms[t]);
    }

    // The inner sum is where like terms combine and where the bare squares meet pythagoras.
    std::vector<ExprPtr> productList = best->exprs;
    productList.push_back(std::make_shared<Add>(std::move(quotients))->simp());
    ExprPtr product = std::make_shared<Mul>(productList)->simp();
    if (remaining.empty()) return product;
    remaining.push_back(std::move(product));
    return std::make_shared<Add>(std::move(remaining))->simp();
}

}  // namespace symbolic
