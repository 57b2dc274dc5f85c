// The initials and finals the pinyin finder offers, and the syllable it
// composes from them.
#pragma once

#include <QString>
#include <QStringList>

// The entry of the initials that stands for a syllable without one.
inline const QString kZeroInitial = QStringLiteral("零声母");

// The 24 initials, the zero initial last.
const QStringList &Initials();
// The 35 finals; those with ü use U+00FC.
const QStringList &Finals();

// Initial and final side by side, as picked: no spelling rule is applied, so
// j with ü stays "jü", which the index writes "ju". Either may be empty (no
// selection); the zero initial adds nothing.
QString ComposeSyllable(const QString &initial, const QString &final);
