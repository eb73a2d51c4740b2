#pragma once
// The window's own buttons (minimise, maximise/restore, close) for the
// frameless main window. The maximise glyph follows the window's state
// whichever way it changed: the button, a drag-area double click or the
// system's own key combination.
#include "widgets/sorot.h"

#include <QPointer>

class TombolJendela : public Sorot {
    Q_OBJECT
public:
    enum class Ikon { kecilkan, besarkan, pulihkan, tutup };

    TombolJendela(Ikon ikon, Aksi saatTekan, QWidget* parent = nullptr);
    void aturIkon(Ikon ikon);
    Ikon ikon() const { return _ikon; }

    // What is painted in the current hover state.
    QColor warnaLatar() const;
    QColor warnaIkon() const;
    QSize sizeHint() const override { return {40, 28}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Ikon _ikon;
};

class KontrolJendela : public QWidget {
    Q_OBJECT
public:
    explicit KontrolJendela(QWidget* parent = nullptr);
    ~KontrolJendela() override;

    bool maksimal() const { return _maksimal; }
    TombolJendela* tombolKecilkan() const { return _kecilkan; }
    TombolJendela* tombolBesarkan() const { return _besarkan; }
    TombolJendela* tombolTutup() const { return _tutup; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent*) override;

private:
    void amati();
    void aturMaksimal(bool maksimal);

    bool _maksimal = false;
    QPointer<QWidget> _jendela; // the window whose state changes we follow
    TombolJendela* _kecilkan;
    TombolJendela* _besarkan;
    TombolJendela* _tutup;
};
