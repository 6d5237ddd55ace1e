/*
 * Evaluates the learned colour densities and the linear body score, and prints a whole model as
 * C++ source that rebuilds it. The scoring functions only read parameters fitted elsewhere.
 * WriteModelSource goes through the model's fields in turn and hands nested values to the small
 * writers above it, densities to Gaussians, Gaussians to lists and numbers. The printed code fills
 * structs by position, so the writers, the printed helper and the struct declarations have to
 * change together.
 */
#include "colour_model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace zorvane::photo {
namespace {

// Seventeen significant digits bring a double back exactly when the printed source is compiled.
// The longest such text, like -1.2345678901234567e-308, has 24 characters and fits the buffer.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

void WriteList(std::ostream& out, const std::vector<double>& values) {
    out << "{";
    for (std::size_t i = 0; i < values.size(); ++i) {
        out << (i ? ", " : "") << Number(values[i]);
    }
    out << "}";
}

// The order of arguments must match the Gaussian() helper that WriteModelSource prints.
void WriteGaussian(std::ostream& out, const SmallGaussian& gaussian) {
    out << "        Gaussian(" << gaussian.dimensions << ", ";
    WriteList(out, gaussian.mean);
    out << ",\n                 ";
    WriteList(out, gaussian.inverse);
    out << ",\n                 " << Number(gaussian.logDeterminant) << ", " << gaussian.samples
        << ")";
}

void WriteDensity(std::ostream& out, const ColourDensity& density) {
    out << "        ColourDensity{\n";
    WriteGaussian(out, density.seen);
    out << ",\n";
    WriteGaussian(out, density.elsewhere);
    out << "}";
}

}  // namespace

double LogDensity(const ColourDensity& density, std::span<const double> x) {
    const double seen = LogDensity(density.seen, x);
    // Without a second fit the first stands alone at full weight, not halved.
    if (!density.elsewhere.Fitted()) {
        return seen;
    }
    const double elsewhere = LogDensity(density.elsewhere, x);
    const double most = std::max(seen, elsewhere);
    // The larger exponent is taken out first, since both densities may underflow. With -1000 and
    // -1002 the plain exponentials are 0, but this gives -1000 + log(0.5 + 0.5 * 0.135), about
    // -1000.57.
    return most + std::log(0.5 * std::exp(seen - most) + 0.5 * std::exp(elsewhere - most));
}

double LogisticScore(const LogisticWeights& logistic, std::span<const double> x) {
    double score = logistic.bias;
    // Features beyond the shorter of weights and x add nothing, so empty weights score the bias
    // alone. Mean and spread must be at least as long as the weights used, with no spread of zero.
    for (std::size_t i = 0; i < logistic.weights.size() && i < x.size(); ++i) {
        score += logistic.weights[i] * (x[i] - logistic.mean[i]) / logistic.spread[i];
    }
    return score;
}

void WriteModelSource(std::ostream& out, const ColourModel& model) {
    out << "// Written by zorvane-train-photo from the labelled development photos: run it again\n"
           "// (see photo/README.md) rather than editing the numbers.\n"
           "// clang-format off\n"
           "#include \"colour_model.h\"\n\n"
           "namespace zorvane::photo {\n"
           "namespace {\n\n"
           "SmallGaussian Gaussian(int dimensions, std::vector<double> mean, std::vector<double> "
           "inverse,\n"
           "                       double logDeterminant, int samples) {\n"
           "    return {dimensions, std::move(mean), std::move(inverse), logDeterminant, "
           "samples};\n"
           "}\n\n"
           "ColourModel Learned() {\n"
           "    ColourModel model;\n"
           "    model.colours = {\n";
    for (std::size_t i = 0; i < model.colours.size(); ++i) {
        WriteDensity(out, model.colours[i]);
        // The last entry closes the list and ends the statement.
        out << (i + 1 < model.colours.size() ? ",\n" : "};\n");
    }
    out << "    model.plainBody =\n";
    WriteGaussian(out, model.plainBody);
    out << ";\n    model.spacing = {\n";
    for (std::size_t i = 0; i < model.spacing.size(); ++i) {
        WriteGaussian(out, model.spacing[i]);
        out << (i + 1 < model.spacing.size() ? ",\n" : "};\n");
    }
    out << "    model.anyRun =\n";
    WriteDensity(out, model.anyRun);
    out << ";\n    model.bodyChoice.mean = ";
    WriteList(out, model.bodyChoice.mean);
    out << ";\n    model.bodyChoice.spread = ";
    WriteList(out, model.bodyChoice.spread);
    out << ";\n    model.bodyChoice.weights = ";
    WriteList(out, model.bodyChoice.weights);
    // The printed accessor keeps the model in a local static: it is built on the first call, and
    // later calls return the same object.
    out << ";\n    model.bodyChoice.bias = " << Number(model.bodyChoice.bias) << ";\n"
        << "    model.temperature = " << Number(model.temperature) << ";\n"
        << "    model.calibration.slope = " << Number(model.calibration.slope) << ";\n"
        << "    model.calibration.shift = " << Number(model.calibration.shift) << ";\n"
        << "    return model;\n"
           "}\n\n"
           "}  // namespace\n\n"
           "const ColourModel& BuiltInColourModel() {\n"
           "    static const ColourModel model = Learned();\n"
           "    return model;\n"
           "}\n\n"
           "}  // namespace zorvane::photo\n";
}

}  // namespace zorvane::photo
