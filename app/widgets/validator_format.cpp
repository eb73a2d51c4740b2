/*
 * Chains the formatters in list order inside validate, each taking the previous result; the text
 * and cursor are written back only when none refused.
 */
#include "widgets/validator_format.h"

#include <QLineEdit>

ValidatorFormat::ValidatorFormat(QList<PemformatIsian> pemformat, QObject* parent)
    : QValidator(parent), _pemformat(std::move(pemformat))
{
}

QValidator::State ValidatorFormat::validate(QString& teks, int& posisi) const
{
    NilaiIsian n{teks, posisi, posisi};
    for (const auto& f : _pemformat) {
        n = f(n);
        // A refused change: the line edit keeps the text it showed.
        if (n.ditolak)
            return Invalid;
    }
    teks = n.teks;
    posisi = n.kursor;
    return Acceptable;
}

ValidatorFormat* ValidatorFormat::pasang(QLineEdit* isian, QList<PemformatIsian> pemformat)
{
    // With the line edit as parent, the validator is deleted along with it.
    auto* v = new ValidatorFormat(std::move(pemformat), isian);
    isian->setValidator(v);
    return v;
}
