/*
 * Tests differentiation of expression trees by a named variable, checking each derivative in both
 * printed and code form. It also checks that derivatives reuse nodes of the input and that
 * differentiating leaves the input printing the same. Finally it covers how binOp<Mul> and
 * binOp<Add> merge, sort and fold top-level operands.
 */
#include <functional>

#include <gtest/gtest.h>

#include "nodes.h"

namespace symbolic::test {
namespace {

// name is the variable to differentiate by; printed and code are the expected forms of the result.
struct DiffCase {
    const char* what;
    std::function<ExprPtr()> build;
    std::string name;
    std::string printed;
    std::string code;
};

TEST(Diff, Derivatives) {
    // Names must match exactly, so u by U, or F by V or vv, gives 0. F depends only on v, and its
    // derivative gains a d prefix. A constant whose text is not a number still differentiates to
    // 0.
    const std::vector<DiffCase> cases = {
        {"constant", [] { return C("7"); }, "u", "0", "0"},
        {"no-integer constant", [] { return C("x"); }, "x", "0", "0"},
        {"variable itself", [] { return V("u"); }, "u", "1", "1"},
        {"names are case-sensitive", [] { return V("u"); }, "U", "0", "0"},
        {"other variable", [] { return V("R"); }, "u", "0", "0"},
        {"F by v", [] { return F(); }, "v", "dF(v)", "dF(v)"},
        {"dF by v", [] { return F("d"); }, "v", "ddF(v)", "ddF(v)"},
        {"F by u", [] { return F(); }, "u", "0", "0"},
        {"F by V", [] { return F(); }, "V", "0", "0"},
        {"F by vv", [] { return F(); }, "vv", "0", "0"},
        {"sine", [] { return sin(V("u")); }, "u", "cos(u)", "cos_u"},
        {"sine by other", [] { return sin(V("u")); }, "v", "0", "0"},
        {"cosine", [] { return cos(V("v")); }, "v", "[-1 * sin(v)]", "(-1) * sin_v"},
        {"chain rule",
         [] {
             // Chain rule traced: d/du sin(2u) = 2 * cos(2u). In the cosine case below, the minus
             // sign folds into the constant as -3.
             return sin(mul({C("2"), V("u")}));
         },
         "u", "[2 * cos([2 * u])]", "2 * cos_2 * u"},
        {"cosine chain",
         [] {
             return cos(mul({C("3"), V("v")}));
         },
         "v", "[-3 * sin([3 * v])]", "(-3) * sin_3 * v"},
        {"product",
         [] {
             return mul({V("R"), cos(V("u")), cos(V("v"))});
         },
         "u", "[-1 * R * cos(v) * sin(u)]", "(-1) * R * cos_v * sin_u"},
        {"product of squares",
         [] {
             // Like terms are collected: each of the two cos(u) factors yields a -R cos(u) sin(u)
             // term, and these add up to the coefficient -2.
             return mul({V("R"), cos(V("u")), cos(V("u"))});
         },
         "u", "[-2 * R * cos(u) * sin(u)]", "(-2) * R * cos_u * sin_u"},
        {"product with F",
         [] {
             return mul({V("R"), F()});
         },
         "v", "[R * dF(v)]", "R * dF(v)"},
        {"sum",
         [] {
             // u gives 1, u * v gives v and 4 gives nothing, leaving (1 + v).
             return add({V("u"), mul({V("u"), V("v")}), C("4")});
         },
         "u", "(1 + v)", "(1 + v)"},
        {"sum of like derivatives",
         [] {
             return add({sin(V("u")), sin(V("u"))});
         },
         "u", "[2 * cos(u)]", "2 * cos_u"},
        {"quotient by numerator", [] { return div(V("u"), V("v")); }, "u", "{1 / v}",
         "((1) / (v))"},
        {"quotient by denominator", [] { return div(V("u"), V("v")); }, "v", "{[-1 * u] / [v * v]}",
         "(((-1) * u) / (v * v))"},
        {"quotient by constant",
         [] {
             // The quotient rule keeps the squared denominator as its own node and constants fold.
             // The numerator becomes 2 * R * cos(v), and 2 * 2 prints as 4.
             return div(mul({V("R"), sin(V("v"))}), C("2"));
         },
         "v", "{[2 * R * cos(v)] / 4}", "((2 * R * cos_v) / (4))"},
        {"quotient of nothing", [] { return div(V("R"), V("v")); }, "u", "0", "0"},
    };
    for (const DiffCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " by " + c.name);
        // Each case builds a fresh tree before differentiating it.
        const ExprPtr d = c.build()->diff(c.name);
        EXPECT_EQ(str(d), c.printed);
        EXPECT_EQ(toCode(d), c.code);
    }
}

TEST(Diff, SecondDerivativeOfF) { EXPECT_EQ(str(F()->diff("v")->diff("v")), "ddF(v)"); }

// Pointer equality shows sharing: the Cos from sin(u) holds the same u node, and so does the Sin
// in the second operand of -1 * sin(u).
TEST(Diff, ReusesTheArgumentNode) {
    const ExprPtr u = V("u");
    const auto derivative = std::dynamic_pointer_cast<Cos>(sin(u)->diff("u"));
    ASSERT_TRUE(derivative);
    EXPECT_EQ(derivative->arg, u);

    const auto minusSin = std::dynamic_pointer_cast<Mul>(cos(u)->diff("u"));
    ASSERT_TRUE(minusSin);
    ASSERT_EQ(minusSin->operands.size(), 2u);
    const auto sine = std::dynamic_pointer_cast<Sin>(minusSin->operands[1]);
    ASSERT_TRUE(sine);
    EXPECT_EQ(sine->arg, u);

    // The quotient rule holds the denominator itself, never a copy.
    const ExprPtr v = V("v");
    const auto q = std::dynamic_pointer_cast<Div>(div(V("u"), v)->diff("u"));
    ASSERT_TRUE(q);
    EXPECT_EQ(q->den, v);
}

// Simplification can reorder shared nodes in place, so this checks that differentiating by u and
// then by v does not change how e itself prints.
TEST(Diff, LeavesTheDifferentiatedTreeAsItPrints) {
    const ExprPtr e = add({mul({V("R"), cos(V("u")), sin(V("v"))}), div(V("u"), V("v"))});
    const std::string before = str(e);
    e->diff("u");
    e->diff("v");
    EXPECT_EQ(str(e), before);
}

// binOp joins two operands into one node of the given kind, splicing in top-level operands of the
// same kind and sorting the result. Like sum terms become a counted product such as [2 * x], and
// constant results fold to 1 or 0.
TEST(BinOp, CombinesTheTopLevel) {
    const std::vector<std::pair<std::function<ExprPtr()>, std::string>> cases = {
        {[] {
             return binOp<Mul>(V("x"), mul({V("a"), V("b")}));
         },
         "[a * b * x]"},
        {[] {
             return binOp<Mul>(mul({V("a"), V("b")}), V("x"));
         },
         "[a * b * x]"},
        {[] {
             return binOp<Add>(V("x"), add({V("a"), V("b")}));
         },
         "(a + b + x)"},
        {[] {
             return binOp<Add>(add({V("b"), V("a")}), add({V("d"), V("c")}));
         },
         "(a + b + c + d)"},
        {[] {
             const ExprPtr p = mul({V("a"), V("b")});
             // The same node passed twice contributes its operands twice, giving a * a * b * b.
             return binOp<Mul>(p, p);
         },
         "[a * a * b * b]"},
        {[] { return binOp<Mul>(V("x"), V("x")); }, "[x * x]"},
        {[] { return binOp<Add>(V("x"), V("x")); }, "[2 * x]"},
        {[] { return binOp<Mul>(C("-1"), C("-1")); }, "1"},
        {[] { return binOp<Add>(C("3"), C("-3")); }, "0"},
        // Only the top level merges: a sum inside a product stays one factor.
        {[] {
             return binOp<Mul>(add({V("a"), V("b")}), mul({C("2"), V("x")}));
         },
         "[(a + b) * 2 * x]"},
        {[] {
             // Only the outer sum's operands merge. The inner (b + c) stays one term and sorts
             // first because ( is the smallest byte.
             return binOp<Add>(add({V("a"), add({V("b"), V("c")})}), V("d"));
         },
         "((b + c) + a + d)"},
    };
    for (const auto& [run, result] : cases) {
        SCOPED_TRACE(result);
        EXPECT_EQ(str(run()), result);
    }
}

}  // namespace
}  // namespace symbolic::test
