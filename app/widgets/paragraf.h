#pragma once
// A plain-text paragraph that wraps to its width (messages of dialogs,
// release notes), with an optional line height; never rich text. Its
// contents margins are kept around the text.
#include "widgets/kit.h"

#include <QWidget>

class Paragraf : public QWidget {
    Q_OBJECT
public:
    // tinggiBaris: line height as a multiple of the font's size; 0 = the font's own.
    Paragraf(QString teks, kit::Gaya gaya, Qt::Alignment rata = Qt::AlignLeft, double tinggiBaris = 0,
             QWidget* parent = nullptr);

    const QString& teks() const { return _teks; }
    void aturTeks(const QString& teks);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    // Lays the text out at width w; returns the height.
    double tata(class QTextLayout& tl, double w) const;

    QString _teks;
    kit::Gaya _gaya;
    Qt::Alignment _rata;
    double _tinggiBaris;
};
