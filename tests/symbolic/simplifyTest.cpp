/*
 * Tests simp on products, sums and quotients, and the free function divSimp. Each case builds a
 * fresh node, simplifies it through its concrete type, and checks both the printed result and
 * whether simp returned the very node it was called on. That is the case when sorting was the only
 * change. Later tests cover side effects: simp sorts a node's own operand list in place, reuses
 * operand nodes in results, and lets ConversionError from integer folding propagate unchanged.
 */
#include <functional>

#include <gtest/gtest.h>

#include "nodes.h"

namespace symbolic::test {
namespace {

// A compound node to simplify, built fresh for each case.
struct SimpCase {
    const char* what;
    // The node is built fresh for each case because simp sorts operand lists in place.
    std::function<ExprPtr()> build;
    std::string result;  // printed form of the result
    bool sameNode;       // whether simp must return the very node it was called on
};

// Dispatches to the simp of the concrete node type; every case builds a Mul, Add or Div.
ExprPtr simplify(const ExprPtr& e) {
    if (const auto p = std::dynamic_pointer_cast<Mul>(e)) return p->simp();
    if (const auto s = std::dynamic_pointer_cast<Add>(e)) return s->simp();
    return std::dynamic_pointer_cast<Div>(e)->simp();
}

void check(const std::vector<SimpCase>& cases) {
    for (const SimpCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ExprPtr node = c.build();
        const ExprPtr result = simplify(node);
        EXPECT_EQ(str(result), c.result);
        // Compares pointers, not printed forms.
        EXPECT_EQ(result == node, c.sameNode);
    }
}

TEST(Simplify, Products) {
    check({
        {"two sign pairs",
         [] {
             // Two pairs of -1 leave a visible factor 1 in front of x, whereas a single pair
             // (below) disappears entirely.
             return mul({C("-1"), C("-1"), C("-1"), C("-1"), V("x")});
         },
         "[1 * x]", false},
        {"three signs",
         [] {
             return mul({C("-1"), C("-1"), C("-1"), V("x")});
         },
         "[-1 * x]", false},
        {"sign pair",
         [] {
             return mul({C("-1"), C("-1"), V("x")});
         },
         "x", false},
        {"sign pair alone",
         [] {
             return mul({C("-1"), C("-1")});
         },
         "1", false},
        {"sum ahead of the signs",
         [] {
             // A sum sorts ahead of the -1 factors, so they are not adjacent at the front, nothing
             // applies, and the node comes back unchanged.
             return mul({add({C("2"), cos(V("v"))}), C("-1"), C("-1"), sin(V("v"))});
         },
         "[(2 + cos(v)) * -1 * -1 * sin(v)]", true},
        {"folding",
         [] {
             return mul({C("2"), V("x"), C("3")});
         },
         "[6 * x]", false},
        {"folding with sign",
         [] {
             return mul({C("-2"), C("-1"), V("x")});
         },
         "[2 * x]", false},
        {"folding wraps",
         [] {
             // 65536 × 65536 wraps to 0, but that coefficient does not turn the product into 0,
             // unlike a literal 0 operand.
             return mul({C("65536"), C("65536"), V("x")});
         },
         "[0 * x]", false},
        {"zero",
         [] {
             return mul({V("x"), C("0")});
         },
         "0", false},
        {"ones",
         [] {
             return mul({V("x"), C("1"), C("1")});
         },
         "x", false},
        {"only one", [] { return mul({C("1")}); }, "1", false},
        {"single factor", [] { return mul({V("x")}); }, "[x]", true},
        {"empty", [] { return mul({}); }, "[]", true},
        {"quotient",
         [] {
             // A quotient absorbs the other factors into its numerator, which comes out sorted.
             return mul({V("x"), div(V("a"), V("b"))});
         },
         "{[a * x] / [b]}", false},
        {"lone quotient", [] { return mul({div(V("a"), V("b"))}); }, "{[a] / [b]}", false},
        {"quotient cancels",
         [] {
             // 2 × (1/2) cancels to 1.
             return mul({C("2"), div(C("1"), C("2"))});
         },
         "1", false},
        {"two quotients",
         [] {
             // The numerators and denominators of both quotients are multiplied separately.
             return mul({V("x"), div(V("a"), V("b")), div(V("c"), V("d"))});
         },
         "{[a * c * x] / [b * d]}", false},
        {"sorted already",
         [] {
             return mul({C("2"), V("x")});
         },
         "[2 * x]", true},
        {"unsorted",
         [] {
             // Sorting alone still returns the node it was called on.
             return mul({V("x"), C("2")});
         },
         "[2 * x]", true},
        // Only the first two places fold: a sum sorting first keeps the constants apart.
        {"sum blocks folding",
         [] {
             return mul({add({V("a"), V("b")}), C("2"), C("3")});
         },
         "[(a + b) * 2 * 3]", true},
    });
}

TEST(Simplify, Sums) {
    check({
        {"folding",
         [] {
             return add({C("2"), V("x"), C("3")});
         },
         "(5 + x)", false},
        {"folded zero stays",
         [] {
             // -1 + 1 folds to a 0 that stays as a term, while a literal 0 operand (next cases) is
             // dropped.
             return add({C("-1"), C("1"), V("x")});
         },
         "(0 + x)", false},
        {"folding wraps",
         [] {
             return add({C("2147483647"), C("1"), V("x")});
         },
         "(-2147483648 + x)", false},
        {"zero dropped",
         [] {
             return add({V("x"), C("0"), V("y")});
         },
         "(x + y)", false},
        {"nothing to do",
         [] {
             return add({C("-1"), V("x")});
         },
         "(-1 + x)", true},
        {"no integer, not folded",
         [] {
             // A single constant has nothing to fold with, so 0.5 is never converted; with a
             // second constant, as in ConversionErrorNamesTheText, it throws.
             return add({C("0.5"), V("x")});
         },
         "(0.5 + x)", true},
        {"single term", [] { return add({V("x")}); }, "(x)", true},
        {"empty", [] { return add({}); }, "()", true},
        {"only zero", [] { return add({C("0")}); }, "0", false},
        {"like terms",
         [] {
             return add({V("x"), V("x")});
         },
         "[2 * x]", false},
        {"opposite terms",
         [] {
             return add({V("x"), mul({C("-1"), V("x")})});
         },
         "0", false},
        {"unsorted",
         [] {
             return add({V("y"), V("x")});
         },
         "(x + y)", true},
        {"three constants",
         [] {
             // The folded 6 replaces the sum itself, without brackets.
             return add({C("1"), C("2"), C("3")});
         },
         "6", false},
        {"plus sign",
         [] {
             // The plus sign and leading zeros are accepted: 7 + -7 = 0.
             return add({C("+7"), C("-007")});
         },
         "0", false},
    });
}

TEST(Simplify, Quotients) {
    check({
        {"x / x", [] { return div(V("x"), V("x")); }, "1", false},
        {"0 / x", [] { return div(C("0"), V("x")); }, "0", false},
        {"x / 0", [] { return div(V("x"), C("0")); }, "{x / 0}", false},
        {"2 / 4", [] { return div(C("2"), C("4")); }, "{2 / 4}", false},
        {"common constant",
         [] {
             return div(mul({C("2"), V("x")}), mul({C("2"), V("y")}));
         },
         "{x / y}", false},
        {"a x / x",
         [] {
             return div(mul({V("a"), V("x")}), V("x"));
         },
         "a", false},
        {"x / 1", [] { return div(V("x"), C("1")); }, "x", false},
        {"common multiset",
         [] {
             // x appears twice on each side and both occurrences cancel, leaving y over z.
             return div(mul({V("x"), V("x"), V("y")}), mul({V("x"), V("z"), V("x")}));
         },
         "{y / z}", false},
        {"nested quotient untouched", [] { return div(div(V("a"), V("a")), V("b")); },
         "{{a / a} / b}", false},
    });
}

TEST(Simplify, ZeroTestKeepsTheOperandOrder) {
    const auto product = mul({V("x"), C("0")});
    // The zero result is found without reordering the product.
    EXPECT_EQ(str(product->simp()), "0");
    EXPECT_EQ(str(product), "[x * 0]");
}

TEST(Simplify, SortsTheOwnOperandListInPlace) {
    const auto product = mul({V("x"), C("3"), C("1")});
    EXPECT_EQ(str(product->simp()), "[3 * x]");
    // The product's own list is now sorted and keeps the 1, which only the returned result drops.
    EXPECT_EQ(str(product), "[1 * 3 * x]");
    const auto sum = add({V("y"), C("0"), V("x")});
    EXPECT_EQ(str(sum->simp()), "(x + y)");
    EXPECT_EQ(str(sum), "(0 + x + y)");
}

TEST(Simplify, QuotientSortsItsProductsInPlace) {
    const auto num = mul({V("y"), V("a")});
    const auto den = mul({V("z"), V("b")});
    // Both operand products are sorted in place, and the result holds them in that order.
    EXPECT_EQ(str(div(num, den)->simp()), "{[a * y] / [b * z]}");
    EXPECT_EQ(str(num), "[a * y]");
    EXPECT_EQ(str(den), "[b * z]");
}

TEST(Simplify, ResultReusesTheOperands) {
    const ExprPtr x = V("x");
    EXPECT_EQ(mul({x, C("1")})->simp(), x);
    EXPECT_EQ(add({C("0"), x})->simp(), x);
    EXPECT_EQ(div(x, C("1"))->simp(), x);
    const ExprPtr a = V("a");
    const auto result = std::dynamic_pointer_cast<Div>(div(a, mul({V("b")}))->simp());
    ASSERT_TRUE(result);
    // The numerator of the result is the operand node itself, not a copy.
    EXPECT_EQ(result->num, a);
}

TEST(Simplify, DivSimp) {
    const ExprPtr x = V("x");
    EXPECT_EQ(divSimp(x, C("1")), x);
    EXPECT_EQ(str(divSimp(C("0"), x)), "0");
    EXPECT_EQ(str(divSimp(C("0"), C("1"))), "0");
    EXPECT_EQ(str(divSimp(x, x)), "{x / x}");
    EXPECT_EQ(str(divSimp(x, C("0"))), "{x / 0}");
    // "01" is not reduced like "1", so the denominator-one case matches by text, not by value.
    EXPECT_EQ(str(divSimp(x, C("01"))), "{x / 01}");
}

// Folding converts only the constants it folds, and a text that is no 32-bit integer
// leaves every simplification with an error that names it.
TEST(Simplify, ConversionErrorNamesTheText) {
    const std::vector<std::pair<std::function<ExprPtr()>, std::string>> cases = {
        {[] {
             return add({C("0.5"), C("2")})->simp();
         },
         "0.5"},
        {[] {
             return mul({C("2"), C("2147483648")})->simp();
         },
         "2147483648"},
        {[] {
             // Both texts are invalid, but the error names -2147483649, the first one converted.
             return mul({C("-2147483649"), C("1x")})->simp();
         },
         "-2147483649"},
        {[] {
             return add({C("1"), C("1x")})->simp();
         },
         "1x"},
        {[] {
             return add({C("-"), C("1")})->simp();
         },
         "-"},
        // The error passes through the factoring and differentiation that simplify.
        {[] {
             // C("a") is a constant whose text is not an integer; factoring the two x terms
             // reaches the folding of its coefficients, which throws.
             return add({mul({C("a"), C("1"), V("x")}), mul({C("2"), V("x")})})->simp();
         },
         "a"},
        {[] {
             return mul({C("7e"), C("2"), V("x")})->diff("x");
         },
         "7e"},
    };
    for (const auto& [run, text] : cases) {
        SCOPED_TRACE(text);
        try {
            run();
            ADD_FAILURE() << "no conversion error";
        } catch (const ConversionError& e) {
            // The message must contain the text in double quotes.
            EXPECT_NE(std::string(e.what()).find('"' + text + '"'), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace symbolic::test
