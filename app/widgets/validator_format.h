#pragma once
// Runs input formatters (utils/format_isian.h) on every change of a line
// edit: typed, pasted, and text the page sets itself. A change a formatter
// refuses is undone: the line edit keeps the text it showed.
#include "utils/format_isian.h"
#include "widgets/kit_fwd.h"

#include <QList>
#include <QValidator>

class ValidatorFormat : public QValidator {
    Q_OBJECT
public:
    explicit ValidatorFormat(QList<PemformatIsian> pemformat, QObject* parent = nullptr);
    State validate(QString& teks, int& posisi) const override;

    // Puts the formatters on a line edit, in order.
    static ValidatorFormat* pasang(QLineEdit* isian, QList<PemformatIsian> pemformat);

private:
    QList<PemformatIsian> _pemformat;
};
