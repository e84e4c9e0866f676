#include "tools/geodesicTexts.h"

#include <array>
#include <stdexcept>

#include "symbolic/symbolic.h"

namespace codegen {

namespace {

using symbolic::ExprPtr;

// Simplifies a product, sum or quotient; any other node is already as simple as it gets.
ExprPtr simplified(const ExprPtr& e) {
    if (auto product = std::dynamic_pointer_cast<symbolic::Mul>(e)) return product->simp();
    if (auto sum = std::dynamic_pointer_cast<symbolic::Add>(e)) return sum->simp();
    if (auto quotient = std::dynamic_pointer_cast<symbolic::Div>(e)) return quotient->simp();
    return e;
}

ExprPtr number(const char* value) { return std::make_shared<symbolic::Const>(value); }

ExprPtr simplifiedSum(std::vector<ExprPtr> terms) {
    return std::make_shared<symbolic::Add>(std::move(terms))->simp();
}

ExprPtr simplifiedProduct(const std::vector<ExprPtr>& factors) {
    return std::make_shared<symbolic::Mul>(factors)->simp();
}

using Vector3 = std::array<ExprPtr, 3>;

// The metric product of two tangent vectors, simplified as one sum: a chain of pairwise
// sums would hide the cos^2 + sin^2 pairs from each other.
ExprPtr metricFactor(const Vector3& a, const Vector3& b) {
    return simplifiedSum({symbolic::binOp<symbolic::Mul>(a[0], b[0]),
                          symbolic::binOp<symbolic::Mul>(a[1], b[1]),
                          symbolic::binOp<symbolic::Mul>(a[2], b[2])});
}

// The profile function's derivatives get the abbreviations that the program defines, and
// a square root of R * R is R itself. The second pattern contains the result of the first.
std::string abbreviated(std::string text) {
    text = replaceAll(std::move(text), "dF(v) * dF(v)", "dF2(v)");
    text = replaceAll(std::move(text), "(dF(v) * ddF(v)) / ((1 + dF2(v)))", "GC111(v)");
    return replaceAll(std::move(text), "sqrt(R * R)", "R");
}

std::string accelerationLine(const char* target, const std::array<ExprPtr, 3>& symbols) {
    return std::string(target) + " = -" + symbols[0]->code() + "*du*du - 2 * " +
           symbols[1]->code() + "*du*dv - " + symbols[2]->code() + "*dv*dv;\n";
}

}  // namespace

std::string replaceAll(std::string text, const std::string& pattern,
                       const std::string& replacement) {
    if (pattern.empty()) return text;
    for (std::size_t at = text.find(pattern); at != std::string::npos;
         at = text.find(pattern, at + replacement.size()))
        text.replace(at, pattern.size(), replacement);
    return text;
}

GeodesicTexts geodesicTexts(const geometry::EquationList& embedding) {
    if (embedding.size() != 3)
        throw std::invalid_argument("an embedding needs exactly three components");

    Vector3 position;
    for (std::size_t i = 0; i < 3; ++i) position[i] = simplified(embedding[i]);

    const std::array<const char*, 2> names = {"u", "v"};
    std::array<Vector3, 2> tangent;
    for (std::size_t a = 0; a < 2; ++a)
        for (std::size_t i = 0; i < 3; ++i) tangent[a][i] = position[i]->diff(names[a]);

    const ExprPtr g_uu = metricFactor(tangent[0], tangent[0]);
    const ExprPtr g_uv = metricFactor(tangent[0], tangent[1]);
    const ExprPtr g_vv = metricFactor(tangent[1], tangent[1]);
    const std::array<std::array<ExprPtr, 2>, 2> g = {{{g_uu, g_uv}, {g_uv, g_vv}}};

    // Christoffel symbols of the second kind for the index pairs uu, uv, vv. The metrics are
    // diagonal, so only g_kk is divided by. The factor one half enters last, as a quotient
    // that the product's simplification moves into the denominator.
    const std::array<std::array<std::size_t, 2>, 3> pairs = {{{0, 0}, {0, 1}, {1, 1}}};
    std::array<std::array<ExprPtr, 3>, 2> christoffel;
    for (std::size_t k = 0; k < 2; ++k) {
        for (std::size_t p = 0; p < 3; ++p) {
            const auto [i, j] = pairs[p];
            const ExprPtr bracket = simplifiedSum(
                {g[k][j]->diff(names[i]), g[k][i]->diff(names[j]),
                 symbolic::binOp<symbolic::Mul>(number("-1"), g[i][j]->diff(names[k]))});
            const ExprPtr half = std::make_shared<symbolic::Div>(number("1"), number("2"));
            christoffel[k][p] = simplifiedProduct(
                {half, std::make_shared<symbolic::Div>(bracket, g[k][k])->simp()});
        }
    }

    const ExprPtr du = std::make_shared<symbolic::Var>("du");
    const ExprPtr dv = std::make_shared<symbolic::Var>("dv");
    const ExprPtr normSquared = simplifiedSum({simplifiedProduct({g_uu, du, du}),
                                               simplifiedProduct({number("2"), g_uv, du, dv}),
                                               simplifiedProduct({g_vv, dv, dv})});

    GeodesicTexts texts;
    texts.accelerationU = abbreviated(accelerationLine("res.data[1]", christoffel[0]));
    texts.accelerationV = abbreviated(accelerationLine("res.data[3]", christoffel[1]));
    texts.normBody = abbreviated("return sqrt(" + normSquared->code() + ");");
    texts.embedding = abbreviated("x = " + position[0]->code() + "; y = " + position[1]->code() +
                                  "; z = " + position[2]->code() + ";");
    texts.g_uu = abbreviated(g_uu->code());
    texts.g_uv = abbreviated(g_uv->code());
    texts.g_vv = abbreviated(g_vv->code());
    texts.sqrt_g_uu = abbreviated("sqrt(" + g_uu->code() + ")");
    texts.sqrt_g_vv = abbreviated("sqrt(" + g_vv->code() + ")");
    return texts;
}

}  // namespace codegen
