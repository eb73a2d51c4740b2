#pragma once
// One fact of the terminal on the login clock panel: a label over a dot and
// the value.
#include "widgets/kit_fwd.h"

#include <QColor>
#include <QWidget>

class InfoSistem : public QWidget {
    Q_OBJECT
public:
    InfoSistem(const QString& label, QWidget* parent = nullptr);
    void atur(const QString& nilai, QColor warnaTitik);
    QString nilai() const;
    QColor warnaTitik() const { return _warnaTitik; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Teks* _nilai;
    QColor _warnaTitik = Qt::white;
};
