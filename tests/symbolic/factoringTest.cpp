/*
 * Checks how sums are factored: tryFactoring on lists of terms, the Add simplification that
 * reaches the same results, the pythagoras pass that turns matching cos² and sin² pairs into 1,
 * and the helpers isTrig2, factors, commonFactors and factorOut. Most cases build their trees
 * through lambdas because factoring sorts product terms in place, so a tree shared between runs
 * would carry one run's reordering into the next. Results are compared by printed form, except
 * where a test checks that the very nodes come back.
 */
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "nodes.h"

namespace symbolic::test {
namespace {

// Printing the nodes lets whole vectors be compared with EXPECT_EQ, and a failure then shows
// readable text.
std::vector<std::string> printed(const std::vector<ExprPtr>& list) {
    std::vector<std::string> out;
    for (const ExprPtr& e : list) out.push_back(str(e));
    return out;
}

// Each name gets a new Var node, so equal names give distinct nodes. CommonFactors still finds
// shared factors between two such lists, so that matching does not rely on node identity.
std::vector<ExprPtr> vars(const std::vector<std::string>& names) {
    std::vector<ExprPtr> out;
    for (const std::string& n : names) out.push_back(V(n));
    return out;
}

// terms is a builder because every run needs fresh nodes: WorkedExamples factors each case twice,
// and tryFactoring sorts product terms in place.
struct SumCase {
    const char* what;
    std::function<std::vector<ExprPtr>()> terms;
    std::string result;
};

// The static list is built once, on the first call; its lambdas still return new nodes on every
// call.
const std::vector<SumCase>& factoredSums() {
    static const std::vector<SumCase> cases = {
        {"x + x",
         [] {
             return vars({"x", "x"});
         },
         "[2 * x]"},
        {"x - x",
         [] {
             // A term that is x times -1 cancels x, and the sum comes out as the bare constant 0
             // with no brackets.
             return std::vector<ExprPtr>{V("x"), mul({C("-1"), V("x")})};
         },
         "0"},
        {"identity with coefficient",
         [] {
             // Taking out a leaves cos(u)·cos(u) + sin(u)·sin(u), which the identity turns into 1,
             // and a times 1 is printed as the bare a.
             return std::vector<ExprPtr>{mul({V("a"), sin(V("u")), sin(V("u"))}),
                                         mul({V("a"), cos(V("u")), cos(V("u"))})};
         },
         "a"},
        {"first divisor of equal count",
         [] {
             // a, b and c each divide two terms, and the tie goes to a, which sorts first; b·c
             // keeps no factor and stays as it is.
             return std::vector<ExprPtr>{mul({V("a"), V("b")}), mul({V("a"), V("c")}),
                                         mul({V("b"), V("c")})};
         },
         "([(b + c) * a] + [b * c])"},
        {"most shared divisor",
         [] {
             // b divides three terms (ab, bc, bd), while a and c divide two each, so b is taken
             // out, leaving a + c + d; a·c is left over.
             return std::vector<ExprPtr>{mul({V("a"), V("b")}), mul({V("a"), V("c")}),
                                         mul({V("b"), V("c")}), mul({V("b"), V("d")})};
         },
         "([(a + c + d) * b] + [a * c])"},
        {"factored again inside",
         [] {
             // a divides all three terms, and the quotients b·c, b·d and e are factored once more
             // on b, giving (b·(c + d) + e) inside.
             return std::vector<ExprPtr>{mul({V("a"), V("b"), V("c")}),
                                         mul({V("a"), V("b"), V("d")}), mul({V("a"), V("e")})};
         },
         "[([(c + d) * b] + e) * a]"},
        {"whole term as divisor",
         [] {
             // x·y is a whole term and also divides x·y·y, so dividing it out leaves 1 and y, and
             // both shared factors move into the product.
             return std::vector<ExprPtr>{mul({V("x"), V("y"), V("y")}), mul({V("x"), V("y")})};
         },
         "[(1 + y) * x * y]"},
        {"repeated factor",
         [] {
             return std::vector<ExprPtr>{mul({V("x"), V("x")}), mul({V("x"), V("x")})};
         },
         "[2 * x * x]"},
        {"constant divisor",
         [] {
             // A constant counts as a factor like any variable, and in the result it is placed
             // after the sum.
             return std::vector<ExprPtr>{mul({C("2"), V("x")}), mul({C("2"), V("y")})};
         },
         "[(x + y) * 2]"},
        {"constant term",
         [] {
             // The bare constant 2 is treated as a one-factor product, so taking 2 out of it
             // leaves 1.
             return std::vector<ExprPtr>{C("2"), mul({C("2"), V("x")})};
         },
         "[(1 + x) * 2]"},
        {"identity after R, remaining term",
         [] {
             // R comes out of the first two terms, the identity turns what is left into 1, and R
             // times 1 is printed as R beside the untouched x.
             return std::vector<ExprPtr>{mul({V("R"), cos(V("u")), cos(V("u"))}),
                                         mul({V("R"), sin(V("u")), sin(V("u"))}), V("x")};
         },
         "(R + x)"},
        {"inner product joins the divisor",
         [] {
             // After a is taken out, the two b·x terms add up to 2·b·x and the y terms cancel to
             // 0. The inner sum then collapses, and a becomes one more factor of the product.
             return std::vector<ExprPtr>{mul({V("a"), V("b"), V("x")}),
                                         mul({V("a"), V("b"), V("x")}), mul({V("a"), V("y")}),
                                         mul({V("a"), C("-1"), V("y")})};
         },
         "[2 * a * b * x]"},
        {"equal quotients",
         [] {
             // The two quotients add as like terms, and the coefficient 2 goes into the numerator.
             return std::vector<ExprPtr>{div(V("a"), V("b")), div(V("a"), V("b"))};
         },
         "{[2 * a] / [b]}"},
    };
    return cases;
}

TEST(Factoring, WorkedExamples) {
    for (const SumCase& c : factoredSums()) {
        SCOPED_TRACE(c.what);
        bool factored = false;
        // factored starts false, so the next check proves that tryFactoring sets it.
        EXPECT_EQ(str(tryFactoring(c.terms(), factored)), c.result);
        EXPECT_TRUE(factored);
        // The sum's own simplification comes to the same result through its one attempt.
        EXPECT_EQ(str(add(c.terms())->simp()), c.result);
    }
}

TEST(Factoring, NothingInCommon) {
    const std::vector<std::function<std::vector<ExprPtr>()>> cases = {
        [] {
            // The two squares share no factor, and because their argument is R, the identity does
            // not merge them either.
            return std::vector<ExprPtr>{square(cos, "R"), square(sin, "R")};
        },
        [] {
            // A lone constant is not taken out of a term that lacks it, so -1 and x stay apart.
            return std::vector<ExprPtr>{C("-1"), V("x")};
        },
        [] {
            return vars({"x", "y", "z"});
        },
        [] {
            return std::vector<ExprPtr>{mul({V("a"), V("b")}), mul({V("c"), V("d")})};
        },
    };
    for (const auto& terms : cases) {
        const std::vector<ExprPtr> list = terms();
        SCOPED_TRACE(str(add(list)));
        // factored starts true, so the test proves that tryFactoring clears it as well as
        // returning null.
        bool factored = true;
        EXPECT_EQ(tryFactoring(list, factored), nullptr);
        EXPECT_FALSE(factored);
    }
}

TEST(Factoring, SumsLeftAlone) {
    const std::vector<std::pair<std::function<ExprPtr()>, std::string>> cases = {
        // Only the surface coordinates take part in the identity.
        {[] {
             return add({square(cos, "R"), square(sin, "R")});
         },
         "([cos(R) * cos(R)] + [sin(R) * sin(R)])"},
        // Unequal coefficients: nothing to take out, so the squares never meet bare.
        {[] {
             return add({mul({V("R"), cos(V("u")), cos(V("u"))}), square(sin, "u")});
         },
         "([R * cos(u) * cos(u)] + [sin(u) * sin(u)])"},
    };
    for (const auto& [build, result] : cases) {
        const ExprPtr sum = build();
        SCOPED_TRACE(result);
        // When nothing applies, simp returns the sum node itself. The printed form then shows the
        // operands were already in sorted order.
        EXPECT_EQ(std::dynamic_pointer_cast<Add>(sum)->simp(), sum);
        EXPECT_EQ(str(sum), result);
    }
}

TEST(Factoring, IdentityInSums) {
    const std::vector<std::pair<std::function<std::vector<ExprPtr>()>, std::string>> cases = {
        {[] {
             // Each u and v pair becomes 1, and the two ones fold to 2.
             return std::vector<ExprPtr>{square(cos, "u"), square(sin, "u"), square(cos, "v"),
                                         square(sin, "v")};
         },
         "2"},
        {[] {
             // The pass takes only one pair per variable, so the second cos²u + sin²u pair stays
             // beside the 1.
             return std::vector<ExprPtr>{square(sin, "u"), square(cos, "u"), square(sin, "u"),
                                         square(cos, "u")};
         },
         "(1 + [cos(u) * cos(u)] + [sin(u) * sin(u)])"},
        {[] {
             // The nested sum is kept as a single term and is not flattened into the outer one.
             return std::vector<ExprPtr>{square(cos, "u"), square(sin, "u"), add({V("a"), V("b")})};
         },
         "(1 + (a + b))"},
        {[] {
             // The pair is matched with sin first as well.
             return std::vector<ExprPtr>{square(sin, "v"), square(cos, "v")};
         },
         "1"},
    };
    for (const auto& [terms, result] : cases) {
        SCOPED_TRACE(result);
        EXPECT_EQ(str(add(terms())->simp()), result);
    }
}

TEST(Factoring, Pythagoras) {
    const ExprPtr cu = square(cos, "u"), su = square(sin, "u");
    const ExprPtr cv = square(cos, "v"), sv = square(sin, "v");
    const ExprPtr x = V("x"), y = V("y");
    struct Case {
        std::vector<ExprPtr> terms;
        std::vector<ExprPtr> kept;  // the terms that remain after the leading "1"s
        // The number of "1" nodes expected at the front of the result; it is 0 where nothing
        // matches.
        std::size_t ones;
    };
    const std::vector<Case> cases = {
        {{x, su, y, cu}, {x, y}, 1},
        {{cv, x, sv}, {x}, 1},
        {{cu, sv, cv, su}, {}, 2},
        {{cu, su, su, cu}, {su, cu}, 1},  // one pair per variable and call
        {{cu, sv}, {cu, sv}, 0},          // mixed variables
        {{square(cos, "R"), square(sin, "R")}, {square(cos, "R"), square(sin, "R")}, 0},
        {{mul({cos(V("u")), sin(V("u"))}), su}, {}, 0},  // mixed pair is no square
        {{mul({V("R"), cos(V("u")), cos(V("u"))}), su}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(str(add(c.terms)));
        const std::vector<ExprPtr> result = pythagoras(c.terms);
        // With no match, the expected output is the input list itself, so those cases leave kept
        // empty.
        const std::vector<ExprPtr> expectedKept = c.ones == 0 ? c.terms : c.kept;
        // ASSERT stops the case here, so the index loops below cannot read past the end of result.
        ASSERT_EQ(result.size(), c.ones + expectedKept.size());
        for (std::size_t i = 0; i < c.ones; ++i) EXPECT_EQ(str(result[i]), "1");
        for (std::size_t i = 0; i < expectedKept.size(); ++i)
            EXPECT_EQ(result[c.ones + i], expectedKept[i]);  // the very nodes, in order
    }
}

// Each accepting case is a two-factor product whose factors are both the given trig call, with an
// argument that prints as the given name.
TEST(Factoring, IsTrig2) {
    const ExprPtr u = V("u");
    EXPECT_TRUE(isTrig2<Cos>(square(cos, "u"), "u"));
    EXPECT_TRUE(isTrig2<Sin>(square(sin, "v"), "v"));
    EXPECT_FALSE(isTrig2<Sin>(square(cos, "u"), "u"));
    EXPECT_FALSE(isTrig2<Cos>(square(cos, "u"), "v"));
    EXPECT_FALSE(isTrig2<Cos>(mul({cos(u), sin(u)}), "u"));
    // cos(u)·cos(u) with an extra factor R is rejected, so a coefficient blocks the match.
    EXPECT_FALSE(isTrig2<Cos>(mul({V("R"), cos(u), cos(u)}), "u"));
    EXPECT_FALSE(isTrig2<Cos>(mul({cos(u)}), "u"));
    EXPECT_FALSE(isTrig2<Cos>(cos(u), "u"));
    EXPECT_FALSE(isTrig2<Cos>(add({cos(u), cos(u)}), "u"));
    // The argument is matched by its printed form, whatever node prints it.
    EXPECT_TRUE(isTrig2<Cos>(mul({cos(C("u")), cos(u)}), "u"));
    // mul({u}) prints as "[u]", so that is the name it matches and plain "u" does not.
    EXPECT_TRUE(isTrig2<Cos>(mul({cos(mul({u})), cos(mul({u}))}), "[u]"));
    EXPECT_FALSE(isTrig2<Cos>(mul({cos(mul({u})), cos(mul({u}))}), "u"));
}

TEST(Factoring, FactorLists) {
    // A node that is not a product comes back as a one-element list holding itself, even a sum.
    EXPECT_EQ(printed(factors(V("x"))), std::vector<std::string>{"x"});
    EXPECT_EQ(printed(factors(add({V("b"), V("a")}))), std::vector<std::string>{"(b + a)"});
    const auto product = mul({V("c"), V("a"), V("b"), V("a")});
    EXPECT_EQ(printed(factors(product)), (std::vector<std::string>{"a", "a", "b", "c"}));
    // factors sorts the product's own operand list, so the node itself now prints in sorted order.
    EXPECT_EQ(str(product), "[a * a * b * c]");  // sorted in place
}

// Factoring reads the factor list of every term, so every product term is left sorted,
// also one that keeps no common factor and goes into the result as it is.
TEST(Factoring, SortsEveryProductTermInPlace) {
    const auto ba = mul({V("b"), V("a")}), ca = mul({V("c"), V("a")}), zy = mul({V("z"), V("y")});
    bool factored = false;
    EXPECT_EQ(str(tryFactoring({ba, ca, zy}, factored)), "([(b + c) * a] + [y * z])");
    EXPECT_TRUE(factored);
    // zy kept no common factor and went into the result unfactored, yet its node was sorted too.
    EXPECT_EQ(str(ba), "[a * b]");
    EXPECT_EQ(str(ca), "[a * c]");
    EXPECT_EQ(str(zy), "[y * z]");
}

// Every case is a multiset intersection: a shared name appears as often as its smaller count. For
// example, {a, b, b, c} and {b, b, c, d} share b twice and c once.
TEST(Factoring, CommonFactors) {
    struct Case {
        std::vector<std::string> x, y, common;
    };
    const std::vector<Case> cases = {
        {{"a", "b", "b", "c"}, {"b", "b", "c", "d"}, {"b", "b", "c"}},
        {{"x", "x", "y"}, {"x", "z", "z"}, {"x"}},
        {{"a"}, {}, {}},
        {{}, {"a"}, {}},
        {{"a", "c"}, {"b", "d"}, {}},
        {{"x"}, {"x", "x"}, {"x"}},
    };
    for (const Case& c : cases) {
        const std::vector<ExprPtr> x = vars(c.x);
        const std::vector<ExprPtr> common = commonFactors(x, vars(c.y));
        EXPECT_EQ(printed(common), c.common);
        // The pointer search shows that the returned nodes are the ones in x, not copies or nodes
        // from y.
        for (std::size_t i = 0; i < common.size(); ++i)  // nodes taken from x
            EXPECT_NE(std::find(x.begin(), x.end(), common[i]), x.end());
    }
}

// factorOut removes one occurrence per name and ignores names that are absent. It returns 1 when
// nothing is left; otherwise it returns a product simplified as shown.
TEST(Factoring, FactorOut) {
    struct Case {
        std::vector<ExprPtr> fs;
        std::vector<std::string> names;
        std::string result;
    };
    const std::vector<Case> cases = {
        {vars({"a", "b", "b", "c"}), {"b", "c"}, "[a * b]"},
        {vars({"a", "b"}), {"b"}, "a"},
        {vars({"b"}), {"b"}, "1"},
        {vars({"a", "c"}), {"b", "c"}, "a"},
        {vars({"a", "b"}), {}, "[a * b]"},
        {vars({"a", "b"}), {"c", "d"}, "[a * b]"},
        {{C("-1"), C("-1"), V("x")}, {"x"}, "1"},  // the rest is simplified
        {{C("1"), V("x")}, {}, "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(str(factorOut(c.fs, c.names)), c.result);
    }
    // A single remaining factor is that very node, unsimplified.
    const auto single = mul({V("z"), V("y")});
    // The pointer comparison shows the lone remaining factor is returned as the node itself.
    EXPECT_EQ(factorOut({V("a"), single}, {"a"}), single);
    // That node was neither simplified nor sorted.
    EXPECT_EQ(str(single), "[z * y]");
}

}  // namespace
}  // namespace symbolic::test
