#include "tools/surfacesHeader.h"

#include <array>

#include "geometry/worlds.h"

namespace codegen {

namespace {

bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Whether the code text uses the identifier name, as a whole word.
bool uses(const std::string& text, const std::string& name) {
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || !isNameCharacter(text[at - 1])) &&
            (end == text.size() || !isNameCharacter(text[end])))
            return true;
    }
    return false;
}

const std::string indent = "        ";

// The trigonometric locals that a text uses, declared ahead of it. Each is named in the
// text as sin_u, cos_u, sin_v or cos_v; skip lists the ones the frame declares itself.
std::string trigonometricLocals(const std::string& text, const std::string& skip = "") {
    struct Local {
        const char* name;
        const char* declaration;
    };
    static const std::array<Local, 4> locals = {{
        {"cos_u", "const double cos_u = cos(u);\n"},
        {"sin_u", "const double sin_u = sin(u);\n"},
        {"cos_v", "const double cos_v = cos(v);\n"},
        {"sin_v", "const double sin_v = sin(v);\n"},
    }};
    std::string declarations;
    for (const Local& local : locals)
        if (local.name != skip && uses(text, local.name))
            declarations += indent + local.declaration;
    return declarations;
}

std::string scaleLocal(const std::string& text) {
    return uses(text, "R") ? indent + "const double R = globalR;\n" : "";
}

std::string embeddingFunction(const GeodesicTexts& texts) {
    return "    static void embedding(double u, double v, double& x, double& y, double& z)\n"
           "    {\n" +
           scaleLocal(texts.embedding) + trigonometricLocals(texts.embedding) + indent +
           texts.embedding + "\n    }\n";
}

// The same embedding from sines and cosines that the caller has already computed, so that a
// caller walking a grid can take them from tables instead of evaluating them per point.
std::string embeddingFromTrigFunction(const GeodesicTexts& texts) {
    return "    static void embeddingFromTrig([[maybe_unused]] double u, [[maybe_unused]] double "
           "v,\n"
           "                                  [[maybe_unused]] double sin_u, [[maybe_unused]] "
           "double cos_u,\n"
           "                                  [[maybe_unused]] double sin_v, [[maybe_unused]] "
           "double cos_v,\n"
           "                                  double& x, double& y, double& z)\n"
           "    {\n" +
           scaleLocal(texts.embedding) + indent + texts.embedding + "\n    }\n";
}

std::string normFunction(const GeodesicTexts& texts) {
    return "    static double norm([[maybe_unused]] double u, [[maybe_unused]] double v, double "
           "du, "
           "double dv)\n"
           "    {\n" +
           scaleLocal(texts.normBody) + trigonometricLocals(texts.normBody) + indent +
           texts.normBody + "\n    }\n";
}

// cos_v is a variable here: near a pole it is replaced by 1e-6, so that the velocity stays
// finite, before the square roots read it. Its sign does not matter; it enters squared.
std::string initialVelocityFunction(const GeodesicTexts& texts) {
    const std::string roots = texts.sqrt_g_uu + " " + texts.sqrt_g_vv;
    std::string body = scaleLocal(roots);
    if (uses(roots, "cos_v"))
        body += indent + "double cos_v = cos(v);\n" + indent + "if constexpr (poleGuard) {\n" +
                indent + "    if (fabs(cos_v) < 1e-6)\n" + indent + "        cos_v = 1e-6;\n" +
                indent + "}\n";
    body += trigonometricLocals(roots, "cos_v");
    body += indent + "du = sin(a) / " + texts.sqrt_g_uu + ";\n";
    body += indent + "dv = cos(a) / " + texts.sqrt_g_vv + ";\n";
    return "    static void initialVelocity([[maybe_unused]] double u, [[maybe_unused]] double v, "
           "double a, double& du, double& dv)\n"
           "    {\n" +
           body + "    }\n";
}

// cos_v comes first so that the pole guard can stop the step before anything else is
// computed: at a pole the accelerations are left at zero and no sine is taken.
std::string geodesicStepFunction(const GeodesicTexts& texts) {
    const std::string lines = texts.accelerationU + texts.accelerationV;
    std::string body;
    if (uses(lines, "u") || uses(lines, "cos_u") || uses(lines, "sin_u"))
        body += indent + "const double u = s.data[0];\n";
    body += indent + "const double du = s.data[1];\n";
    body += indent + "const double v = s.data[2];\n";
    body += indent + "const double dv = s.data[3];\n";
    body += indent + "Vec res;\n";
    body += indent + "res.data[0] = du;\n";
    body += indent + "res.data[2] = dv;\n";
    body += scaleLocal(lines);
    const bool cosineUsed = uses(lines, "cos_v");
    if (cosineUsed) body += indent + "const double cos_v = cos(v);\n";
    body += indent + "if constexpr (poleGuard) {\n";
    body +=
        indent + "    if (fabs(" + std::string(cosineUsed ? "cos_v" : "cos(v)") + ") < 1e-6) {\n";
    body += indent + "        res.data[1] = 0;\n";
    body += indent + "        res.data[3] = 0;\n";
    body += indent + "        return res;\n";
    body += indent + "    }\n";
    body += indent + "}\n";
    body += trigonometricLocals(lines, "cos_v");
    body += indent + texts.accelerationU;
    body += indent + texts.accelerationV;
    body += indent + "return res;\n";
    return "    static Vec geodesicStep(const Vec& s)\n    {\n" + body + "    }\n";
}

// The velocity's component along the unit vector of increasing v, divided by its length,
// gives the angle from that direction; du < 0 puts it into the second half turn. 2 pi is
// taken at extended precision and the difference rounded to double once.
//
// For a velocity along v the quotient is 1 or -1 only up to rounding: with many scales R it
// rounds just past them (1.0000000000000002 for R = 1234 at the Ball's equator), which has no
// arc cosine. It is therefore clamped to [-1, 1] first, so that such a velocity comes back as
// 0 or pi; a NaN quotient fails both tests and stays NaN.
std::string courseAngleFunction(const GeodesicTexts& texts) {
    const std::string e = "1 / " + texts.sqrt_g_vv;
    const std::string p = texts.g_vv + " * e * dv + " + texts.g_uv + " * e * du";
    const std::string used = e + " " + p;
    return "    static double courseAngle([[maybe_unused]] double u, [[maybe_unused]] double v, "
           "double du, "
           "double dv)\n"
           "    {\n" +
           scaleLocal(used) + trigonometricLocals(used) + indent + "const double e = " + e + ";\n" +
           indent + "const double p = " + p + ";\n" + indent +
           "double cosine = p / norm(u, v, du, dv);\n" + indent + "if (cosine > 1)\n" + indent +
           "    cosine = 1;\n" + indent + "else if (cosine < -1)\n" + indent +
           "    cosine = -1;\n" + indent + "double a = acos(cosine);\n" + indent + "if (du < 0)\n" +
           indent + "    a = static_cast<double>(2 * piL - a);\n" + indent + "return a;\n" +
           "    }\n";
}

}  // namespace

std::string surfaceSpecialisation(const std::string& key, const GeodesicTexts& texts) {
    return "template <bool poleGuard>\nstruct Surface<" + key + ", poleGuard> {\n" +
           geodesicStepFunction(texts) + "\n" + courseAngleFunction(texts) + "\n" +
           embeddingFunction(texts) + "\n" + embeddingFromTrigFunction(texts) + "\n" +
           normFunction(texts) + "\n" + initialVelocityFunction(texts) + "};\n";
}

std::string surfacesHeader() {
    struct Instance {
        const char* key;
        geometry::EquationList (*equation)();
    };
    const std::array<Instance, 5> instances = {{
        {"&sphereEq", &geometry::sphereEq},
        {"&ellipsoidEq", &geometry::ellipsoidEq},
        {"&torusEq", &geometry::torusEq},
        {"&BlackHole::equation", &geometry::BlackHole::equation},
        {"&Wormhole::equation", &geometry::Wormhole::equation},
    }};

    std::string header =
        "// Generated by geodesic_gen from the worlds' equation functions. Do not edit.\n"
        "#pragma once\n"
        "\n"
        "#include <math.h>\n"
        "\n"
        "#include \"geometry/blackHoleProfile.h\"\n"
        "#include \"geometry/equations.h\"\n"
        "#include \"geometry/extendedPi.h\"\n"
        "#include \"geometry/globals.h\"\n"
        "#include \"geometry/types.h\"\n"
        "#include \"geometry/worlds.h\"\n"
        "\n"
        "namespace geometry {\n";
    for (const Instance& instance : instances)
        header += "\n" + surfaceSpecialisation(instance.key, geodesicTexts(instance.equation()));
    header += "\n}  // namespace geometry\n";
    return header;
}

}  // namespace codegen
