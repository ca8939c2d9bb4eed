// A runner for a table of integral and length cases: each case answered through the analysis the
// window uses, written as "id TAB answer TAB seconds" (processor seconds of the analysis alone).
// Integrals: the integrand through the multiplication-sign insertion, integrated with kind 1 and no
// document variables, printed with 9 significant digits. Lengths: the number of the length line of
// a function curve's analysis (100 steps over -8..8; families "t8.len-*" over -6..6; the cardioid
// family a polar curve over 0..6.2832).
// Run: nelvora_integral_corpus CASES.tsv [--shard i/n] [--family REGEX] > answers.tsv
#include "document/DocumentContainer.h"
#include "expr/ExpressionText.h"
#include "expr/Integration.h"
#include "graphs/CFunCurve.h"
#include "graphs/CurveAnalysis.h"
#include "tools/ObjectPlacing.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One row of the table: the columns the answer needs.
struct CorpusCase {
    std::string id, family, analysis, expression, from, to;
};

// The defaults, shard 0 of 1 and no family, let every row through.
struct Options {
    std::string path;
    int shard = 0, shards = 1;
    std::optional<std::regex> family;
};

// Empty columns between tabs are kept, but nothing is added after a tab that ends the line: "a,
// tab, tab, b" gives three fields, "a, tab, b, tab" gives two. An empty line gives none.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t')) fields.push_back(field);
    return fields;
}

// Returns nullopt for a missing path, a second path, an unknown option, an option without its
// value, or a shard outside 0 to shards - 1. With four shards the valid values run from 0/4 to
// 3/4.
std::optional<Options> ReadOptions(int argc, char** argv) {
    Options options;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg == "--shard" && k + 1 < argc) {
            if (std::sscanf(argv[++k], "%d/%d", &options.shard, &options.shards) != 2 || options.shards < 1 ||
                options.shard < 0 || options.shard >= options.shards)
                return std::nullopt;
        } else if (arg == "--family" && k + 1 < argc) {
            options.family.emplace(argv[++k]);
        } else if (options.path.empty() && arg.rfind("--", 0) != 0) {
            options.path = arg;
        } else {
            return std::nullopt;
        }
    }
    if (options.path.empty()) return std::nullopt;
    return options;
}

// Processor time of the whole process, so time spent waiting while other programs run is not
// counted. Only the difference of two readings has a use here.
double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The multiplication signs are inserted and the limits parsed before the clock starts. The
// undefined marker is compared before formatting, so that it is written as a word and not as a
// number.
std::string IntegralAnswer(const CorpusCase& c, double& seconds) {
    const std::string integrand = ExpressionText::InsertMultiplySigns(c.expression);
    const float from = std::strtof(c.from.c_str(), nullptr), to = std::strtof(c.to.c_str(), nullptr);
    const double start = ProcessorSeconds();
    const float value = Integration::Integrate(from, to, integrand, 1, {});
    seconds = ProcessorSeconds() - start;
    if (value == Integration::kUndefined) return "undefined";
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(value));
    return text;
}

std::string LengthAnswer(const CorpusCase& c, double& seconds) {
    Doc().Reset();
    // The cardioid family also begins with "t8.", so polar has to be tested ahead of narrow in the
    // choices below.
    const bool polar = c.family == "t8.len-cardioid";
    const bool narrow = c.family.rfind("t8.", 0) == 0;
    const std::string minU = polar ? "0" : narrow ? "-6" : "-8";
    const std::string maxU = polar ? "6.2832" : narrow ? "6" : "8";
    const CurveCoords coords = polar ? CurveCoords::Polar : CurveCoords::Cartesian;
    auto curve = CFunCurve::Init(0, "", 0, static_cast<int32_t>(coords), polar ? "a" : "x", c.expression, "", 100, 1,
                                 minU, maxU, -6, 6, 0xFF0000, 1);
    curve->FunForm = static_cast<int32_t>(CurveForm::Explicit);
    curve->Show2DCurve = true;
    curve->ShowLength = true;
    curve->LenFrom = std::strtof(c.from.c_str(), nullptr);
    curve->LenTo = std::strtof(c.to.c_str(), nullptr);
    curve->ID = Doc().TakeNextID("C2");
    const auto stored = Doc().gFunCurves.Add(*curve, curve->ID);
    // The curve's points are computed on the stored object before the clock starts, which keeps
    // them out of the reported seconds.
    stored->GetPoints();
    const double start = ProcessorSeconds();
    const CurveAnalysis::Result result = CurveAnalysis::Run(*stored);
    seconds = ProcessorSeconds() - start;
    for (const std::string& line : result.lines) {
        // The answer is whatever follows the first " is " (four characters) in the length line: a
        // line ending in "is 12.5" yields "12.5". Without such a line the case counts as
        // undefined.
        const size_t at = line.find(" is ");
        if (line.find("The length of curve") != std::string::npos && at != std::string::npos)
            return line.substr(at + 4);
    }
    return "undefined";
}

}  // namespace

int main(int argc, char** argv) {
    ObjectPlacing::Register();
    const std::optional<Options> options = ReadOptions(argc, argv);
    if (!options) {
        std::cerr << "usage: " << argv[0] << " CASES.tsv [--shard i/n] [--family REGEX]\n";
        // Errors go to stderr with exit code 2, so the redirected answers stay free of messages.
        return 2;
    }
    std::ifstream in(options->path);
    if (!in) {
        std::cerr << "cannot read " << options->path << "\n";
        return 2;
    }
    std::string line;
    std::getline(in, line);  // the header
    for (long index = 0; std::getline(in, line); ++index) {
        // The index counts every data row, including those dropped below, so a row's shard does
        // not depend on the family filter. With four shards, row 5 (counted from 0) falls to shard
        // 1, and the four runs together cover each row once.
        if (index % options->shards != options->shard) continue;
        const std::vector<std::string> f = Fields(line);
        // A row with fewer than six fields is passed over without an output line, so answers are
        // to be matched to cases by id, not by position.
        if (f.size() < 6) continue;
        const CorpusCase c{f[0], f[1], f[2], f[3], f[4], f[5]};
        if (options->family && !std::regex_search(c.family, *options->family)) continue;
        double seconds = 0;
        // Any analysis other than "length" is integrated.
        const std::string answer = c.analysis == "length" ? LengthAnswer(c, seconds) : IntegralAnswer(c, seconds);
        std::printf("%s\t%s\t%.6f\n", c.id.c_str(), answer.c_str(), seconds);
        // Flushed after each case, so the answers already found remain in the file if a later case
        // is stopped or crashes.
        std::fflush(stdout);
    }
    return 0;
}
