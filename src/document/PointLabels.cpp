// The point label sequence and its order.
#include "document/PointLabels.h"

#include "document/DocumentContainer.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <optional>

namespace DocumentQueries {

namespace {

// The rest of a label read as a whole number, halves to the even neighbour; none when it is no
// number or lies beyond the Long range.
std::optional<int64_t> WholeNumber(const QString& rest) {
    // Text such as "inf" or "nan" converts with ok set, so finiteness is tested apart, and the
    // range is tested before the cast, which is undefined for a double that does not fit. 2.5
    // gives 2 and 3.5 gives 4.
    bool ok = false;
    const double value = rest.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > 2147483647.0) return std::nullopt;
    return static_cast<int64_t>(std::nearbyint(value));
}

}  // namespace

std::string NextLabel() {
    const QString last = QString::fromStdString(Doc().gLastLabel);
    const QChar letter = last.isEmpty() ? QChar() : last.at(0).toUpper();
    const QString rest = last.mid(1);
    // Up to "Y" the rest is carried over unread, so "c4" gives "D4".
    if (letter >= QChar('A') && letter < QChar('Z')) return QString(QChar(letter.unicode() + 1) + rest).toStdString();
    if (letter == QChar('Z')) {
        const std::optional<int64_t> number = WholeNumber(rest);
        // "Z4" gives "A5"; a bare "Z" has no number after it and gives "A1".
        return "A" + std::to_string(number ? *number + 1 : 1);
    }
    return "A";
}

std::string MaxLabel(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return {};
    const QString qa = QString::fromStdString(a);
    const QString qb = QString::fromStdString(b);
    if (qa.size() == 1 && qb.size() == 1) return qa.at(0) > qb.at(0) ? a : b;
    // A lone letter comes before longer labels, so "A1" beats "Z", unless the longer one ends in a
    // prime.
    if (qa.size() == 1) return qb.endsWith('\'') ? a : b;
    if (qb.size() == 1) return qa.endsWith('\'') ? b : a;

    const std::optional<int64_t> na = WholeNumber(qa.mid(1));
    const std::optional<int64_t> nb = WholeNumber(qb.mid(1));
    // With no number on either side a is kept.
    if (!na || !nb) return na ? a : nb ? b : a;
    // Length decides before value, so "A10" beats "Z9"; the letter counts last, so "B2" beats
    // "A2".
    if (qa.size() != qb.size()) return qa.size() > qb.size() ? a : b;
    if (*na != *nb) return *na > *nb ? a : b;
    return qa.at(0) > qb.at(0) ? a : b;
}

std::string LastLabelOf(const CPoints& points) {
    std::string latest = "0";
    // An empty label must not reach MaxLabel: its empty result would then be passed back in for
    // every later point and stay empty.
    for (const auto& point : points)
        if (!point->PLabel.empty()) latest = MaxLabel(latest, point->PLabel);
    return latest;
}

}  // namespace DocumentQueries
