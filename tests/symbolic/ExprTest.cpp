/*
 * Tests the symbolic expression nodes from nodes.h: the bracketed printed form and the C++ code
 * text of built trees, how products flatten and share nodes, and how simp reorders a shared node
 * in place. It also covers the canonical order used for sorting and checks that constructors and
 * printers refuse null or empty input. Printed forms bracket products as [..], sums as (..) and
 * quotients as {..}, and the canonical order compares these printed strings.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "nodes.h"

namespace symbolic::test {
namespace {

// build is a function rather than a tree, so each case constructs its nodes only when the loop
// reaches it and sees no nodes another case has changed.
struct TextCase {
    const char* what;
    std::function<ExprPtr()> build;
    std::string printed;
    std::string code;
};

TEST(Expr, PrintedFormAndCodeText) {
    // In code text a negative constant gains parentheses, and sin or cos of a plain variable
    // becomes a name such as sin_u. A quotient wraps each side as ((num) / (den)), and an empty
    // product prints nothing while an empty sum still prints ().
    const std::vector<TextCase> cases = {
        {"negative constant", [] { return C("-1"); }, "-1", "(-1)"},
        {"constant", [] { return C("2"); }, "2", "2"},
        {"variable", [] { return V("R"); }, "R", "R"},
        {"sine of u", [] { return sin(V("u")); }, "sin(u)", "sin_u"},
        {"cosine of v", [] { return cos(V("v")); }, "cos(v)", "cos_v"},
        {"F", [] { return F(); }, "F(v)", "F(v)"},
        {"ddF", [] { return F("dd"); }, "ddF(v)", "ddF(v)"},
        {"signed product",
         [] {
             // Construction keeps operands in the given order; only simplification or sorting
             // reorders them.
             return mul({C("-1"), cos(V("v")), sin(V("v"))});
         },
         "[-1 * cos(v) * sin(v)]", "(-1) * cos_v * sin_v"},
        {"dF squared",
         [] {
             return mul({F("d"), F("d")});
         },
         "[dF(v) * dF(v)]", "dF(v) * dF(v)"},
        {"quotient of product by sum",
         [] {
             // The sum already parenthesizes itself and the quotient adds its own pair, hence ((1
             // + dF(v) * dF(v))) in the code text.
             return div(mul({F("d"), F("dd")}), add({C("1"), mul({F("d"), F("d")})}));
         },
         "{[dF(v) * ddF(v)] / (1 + [dF(v) * dF(v)])}",
         "((dF(v) * ddF(v)) / ((1 + dF(v) * dF(v))))"},
        {"one over v", [] { return div(C("1"), V("v")); }, "{1 / v}", "((1) / (v))"},
        {"negative over negative", [] { return div(C("-2"), C("-4")); }, "{-2 / -4}",
         "(((-2)) / ((-4)))"},
        {"empty product", [] { return mul({}); }, "[]", ""},
        {"empty sum", [] { return add({}); }, "()", "()"},
        {"single factor", [] { return mul({V("x")}); }, "[x]", "x"},
        {"sine of a sum",
         [] {
             return sin(add({V("u"), V("v")}));
         },
         "sin((u + v))", "sin_(u + v)"},
        {"cosine of a product",
         [] {
             return cos(mul({C("2"), V("u")}));
         },
         "cos([2 * u])", "cos_2 * u"},
        {"product flattens one level",
         [] {
             return mul({V("a"), mul({V("b"), V("c")}), V("d")});
         },
         "[a * b * c * d]", "a * b * c * d"},
        {"sum keeps nested sums",
         [] {
             return add({add({V("a"), V("b")}), V("c")});
         },
         "((a + b) + c)", "((a + b) + c)"},
        {"unsorted product",
         [] {
             return mul({V("R"), F()});
         },
         "[R * F(v)]", "R * F(v)"},
    };
    // The member functions and the free functions str and toCode must give the same result for
    // each case.
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ExprPtr e = c.build();
        EXPECT_EQ(e->toString(), c.printed);
        EXPECT_EQ(str(e), c.printed);
        EXPECT_EQ(e->code(), c.code);
        EXPECT_EQ(toCode(e), c.code);
    }
}

// outer has four operands because inner's two are spliced in, while the sum keeps its nested sum
// and so has two.
TEST(Expr, ProductFlattensExactlyOneLevelAndSharesNodes) {
    const ExprPtr b = V("b");
    const auto inner = mul({b, V("c")});
    const auto outer = mul({V("a"), inner, V("d")});
    ASSERT_EQ(outer->operands.size(), 4u);
    EXPECT_EQ(outer->operands[1], b);  // the very node, not a copy
    const auto sum = add({add({V("a"), V("b")}), V("c")});
    EXPECT_EQ(sum->operands.size(), 2u);
}

// simp returns the node it was called on and reorders that node's operands in place. holder points
// at the same product, so it prints the new order too. F(v) sorts before R because F is the
// smaller byte.
TEST(Expr, SimplificationReordersTheSharedNodeInPlace) {
    const auto product = mul({V("R"), F()});
    const ExprPtr holder = sin(product);  // another tree holding the same product
    EXPECT_EQ(str(holder), "sin([R * F(v)])");
    EXPECT_EQ(product->simp(), product);
    EXPECT_EQ(str(product), "[F(v) * R]");
    EXPECT_EQ(str(holder), "sin([F(v) * R])");
}

// The expected list is plain byte order of the printed forms: ( before - before digits before
// uppercase before [ before lowercase before {. Constants therefore sort as text, -1 < -128 < -2
// and 10 < 16 < 2. (a + b + c) precedes (a + b) because the space after b is smaller than ).
TEST(Expr, CanonicalOrder) {
    std::vector<ExprPtr> list = {V("v"),
                                 div(C("1"), V("v")),
                                 mul({V("R"), V("u")}),
                                 V("R"),
                                 F(),
                                 C("2"),
                                 C("-1"),
                                 add({V("a"), V("b")}),
                                 cos(V("u")),
                                 F("d"),
                                 sin(V("u")),
                                 V("u"),
                                 C("4"),
                                 C("256"),
                                 C("-128"),
                                 C("10"),
                                 C("0"),
                                 C("16"),
                                 C("-2"),
                                 C("1"),
                                 add({V("a")}),
                                 add({V("a"), V("b"), V("c")}),
                                 F("dd")};
    sortCanonical(list);
    std::vector<std::string> printed;
    for (const ExprPtr& e : list) printed.push_back(str(e));
    const std::vector<std::string> expected = {
        "(a + b + c)", "(a + b)", "(a)",    "-1",     "-128", "-2",   "0",      "1",
        "10",          "16",      "2",      "256",    "4",    "F(v)", "R",      "[R * u]",
        "cos(u)",      "dF(v)",   "ddF(v)", "sin(u)", "u",    "v",    "{1 / v}"};
    EXPECT_EQ(printed, expected);
}

TEST(Expr, CanonicalOrderComparesBytesUnsigned) {
    // A byte above 0x7F sorts after every ASCII byte, whatever the signedness of char.
    const ExprPtr high = V("\xC3\xA9");
    const ExprPtr low = V("z");
    EXPECT_TRUE(canonicalLess(low, high));
    EXPECT_FALSE(canonicalLess(high, low));
    // Equal printed forms compare as not less, which keeps the order strict.
    EXPECT_FALSE(canonicalLess(low, V("z")));
}

// No printed form is cached: once product's operands are sorted in place, the same comparison
// gives the opposite answer.
TEST(Expr, CanonicalOrderReadsThePrintedFormAfresh) {
    const auto product = mul({V("z"), V("a")});
    const ExprPtr other = mul({V("b")});
    EXPECT_TRUE(canonicalLess(other, product));  // "[b]" < "[z * a]"
    sortCanonical(product->operands);
    EXPECT_TRUE(canonicalLess(product, other));  // "[a * z]" < "[b]"
}

// Empty constant text and null children are rejected when the node is built, and str and toCode
// reject a null root, each with std::invalid_argument.
TEST(Expr, RefusesNodesThatCannotBePrinted) {
    EXPECT_THROW(Const(""), std::invalid_argument);
    EXPECT_THROW(Sin(nullptr), std::invalid_argument);
    EXPECT_THROW(Cos(nullptr), std::invalid_argument);
    EXPECT_THROW(Mul({V("x"), nullptr}), std::invalid_argument);
    EXPECT_THROW(Add({nullptr}), std::invalid_argument);
    EXPECT_THROW(Div(V("x"), nullptr), std::invalid_argument);
    EXPECT_THROW(str(nullptr), std::invalid_argument);
    EXPECT_THROW(toCode(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace symbolic::test
