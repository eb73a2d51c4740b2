#pragma once
// The sheets of the print preview: a sample document of the selected kind
// on a thermal roll, a continuous dot-matrix form or an A4 sheet, laid out
// with the kind's working copy.
#include "data/aturan_printer.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>

// The round logo mark: a ring with a dot at its centre.
class TandaLogo : public QWidget {
    Q_OBJECT
public:
    TandaLogo(QColor warna, int diameter, double cincin, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor _warna;
    double _cincin;
};

namespace lembar_pratinjau {

struct Masukan {
    QString kunci;                     // struk, wo, est, po, kk, sj
    printer_page::Atur atur;           // the working copy
    int salinan = 0;                   // the copy shown, from 0
    std::optional<QString> footerServer;
};

QWidget* thermal(const Masukan& m);
QWidget* dotMatrix(const Masukan& m);
QWidget* a4(const Masukan& m);
// The sheet for the working copy's paper.
QWidget* lembar(const Masukan& m);

} // namespace lembar_pratinjau
