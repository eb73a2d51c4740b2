#pragma once
// Filter chips and count tabs.
#include "widgets/sorot.h"

#include <QMargins>

#include <optional>

class ChipSaring : public Sorot {
    Q_OBJECT
public:
    ChipSaring(const QString& label, bool aktif, Aksi saatTekan, QColor warnaIsi = Qt::white, QWidget* parent = nullptr);
    // Set in place: nothing is redrawn when it stays as it is.
    void atur(bool aktif);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString _label;
    bool _aktif;
    QColor _warnaIsi;
};

class TabHitung : public Sorot {
    Q_OBJECT
public:
    struct Param {
        QString label{};
        QString jumlah{}; // shown after the label unless blank
        bool aktif = false;
        Aksi saatTekan{};
        std::optional<QColor> warnaTitik{};
        QMargins pad{12, 7, 12, 6};
    };
    explicit TabHitung(Param p, QWidget* parent = nullptr);
    void atur(Param p);
    const Param& param() const { return _p; }
    QSize sizeHint() const override;
    bool adaChip() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Param _p;
};
