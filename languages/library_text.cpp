#include "library_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "library_texts.h"

namespace zorvane {

namespace {

constexpr char kContext[] = "Library";

// A text of the list with changing parts, as a regular expression that takes them apart.
struct Pattern {
    const char* source = nullptr;
    QRegularExpression expression;
    std::vector<int> placeholders;  // the placeholder number of each capture, in order
    qsizetype fixedLength = 0;      // the characters the pattern fixes
};

const QRegularExpression& Placeholder() {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d)"));
    return placeholder;
}

Pattern MadePattern(const char* source) {
    Pattern pattern;
    pattern.source = source;
    const QString text = QString::fromUtf8(source);
    QString expression;
    qsizetype at = 0;
    for (auto match = Placeholder().globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        const QString fixed = text.mid(at, next.capturedStart() - at);
        expression += QRegularExpression::escape(fixed);
        pattern.fixedLength += fixed.size();
        const int number = next.captured(1).toInt();
        const auto seen =
            std::find(pattern.placeholders.begin(), pattern.placeholders.end(), number);
        // A part named twice is the same text twice.
        expression += seen == pattern.placeholders.end()
                          ? QStringLiteral("(.+?)")
                          : QStringLiteral("\\%1").arg(seen - pattern.placeholders.begin() + 1);
        if (seen == pattern.placeholders.end()) {
            pattern.placeholders.push_back(number);
        }
        at = next.capturedEnd();
    }
    expression += QRegularExpression::escape(text.mid(at));
    pattern.fixedLength += text.size() - at;
    pattern.expression.setPattern(QRegularExpression::anchoredPattern(expression));
    return pattern;
}

// The patterns that fix most come first, so "Band %1 is %2, which ..." wins over "%1, %2".
const std::vector<Pattern>& Patterns() {
    static const std::vector<Pattern> patterns = [] {
        std::vector<Pattern> made;
        for (const char* source : LibraryTexts()) {
            if (Placeholder().match(QString::fromUtf8(source)).hasMatch()) {
                made.push_back(MadePattern(source));
            }
        }
        std::stable_sort(made.begin(), made.end(), [](const Pattern& a, const Pattern& b) {
            return a.fixedLength > b.fixedLength;
        });
        return made;
    }();
    return patterns;
}

// Texts inside texts go this deep at most: "Values list, line 3: ..." is three.
constexpr int kDeepest = 8;

QString Translated(const QString& english, int depth);

// A changing part keeps the blanks around it: " Yellow " in the main window's list.
QString TranslatedPart(const QString& part, int depth) {
    const QString core = part.trimmed();
    if (core.isEmpty()) {
        return part;
    }
    const qsizetype start = part.indexOf(core);
    return part.left(start) + Translated(core, depth) + part.mid(start + core.size());
}

// The translation with each "%N" replaced by its translated part, in one pass so that a part
// holding "%" is never read as a placeholder.
QString Filled(const QString& translation, const Pattern& pattern,
               const QRegularExpressionMatch& match, int depth) {
    QString filled;
    qsizetype at = 0;
    for (auto found = Placeholder().globalMatch(translation); found.hasNext();) {
        const QRegularExpressionMatch next = found.next();
        filled += translation.mid(at, next.capturedStart() - at);
        const int number = next.captured(1).toInt();
        const auto capture =
            std::find(pattern.placeholders.begin(), pattern.placeholders.end(), number);
        filled +=
            capture == pattern.placeholders.end()
                ? next.captured()
                : TranslatedPart(
                      match.captured(static_cast<int>(capture - pattern.placeholders.begin()) + 1),
                      depth);
        at = next.capturedEnd();
    }
    return filled + translation.mid(at);
}

// The whole text, else the first pattern that makes something of it: "4K7: Band 1 is pink, ..."
// is no list of "4K7: Band 1 is pink" and the rest, but a sentence after its value.
QString Translated(const QString& english, int depth) {
    const QByteArray source = english.toUtf8();
    const QString whole = QCoreApplication::translate(kContext, source.constData());
    if (whole != english || depth >= kDeepest) {
        return whole;
    }
    for (const Pattern& pattern : Patterns()) {
        const QRegularExpressionMatch match = pattern.expression.match(english);
        if (!match.hasMatch()) {
            continue;
        }
        const QString filled = Filled(QCoreApplication::translate(kContext, pattern.source),
                                      pattern, match, depth + 1);
        if (filled != english) {
            return filled;
        }
    }
    return english;
}

// Without a translation of the libraries' texts every text is its English.
bool Translating() {
    const char* word = LibraryTexts().front();
    return QCoreApplication::translate(kContext, word) != QString::fromUtf8(word);
}

}  // namespace

QString LibraryText(const QString& english) {
    return Translating() ? Translated(english, 0) : english;
}

QString LibraryText(const std::string& english) {
    return LibraryText(QString::fromStdString(english));
}

}  // namespace zorvane
