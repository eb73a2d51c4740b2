#pragma once
// The content of the closing dialog: one of four views after the state
// (loading, no running session, counting, result), in a frame that scrolls
// when the window is too low for it.
#include "widgets/kit_fwd.h"

#include <QWidget>

#include <memory>

class PanelHitungShift;
class TutupShiftState;

class IsiTutupShift : public QWidget {
    Q_OBJECT
public:
    // `ditutup` is set once the service has closed the session.
    explicit IsiTutupShift(std::shared_ptr<bool> ditutup, QWidget* parent = nullptr);
    TutupShiftState* state() const { return _s; }

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void _segarkanTampilan();
    void _segarkanLebar();
    // The content's height changed: the box follows.
    void _ukurUlang();
    void _segarkanCetak();
    QWidget* _bangunTanpaShift();
    QWidget* _bangunHasil();

    TutupShiftState* _s;
    std::shared_ptr<bool> _ditutup;
    bool _dimulai = false;
    QScrollArea* _gulir;
    QVBoxLayout* _kolom;
    Teks* _memuat;
    QWidget* _tanpaShift = nullptr;
    PanelHitungShift* _hitung = nullptr;
    QWidget* _hasil = nullptr;
    Paragraf* _pesanCetak = nullptr;
    Tbl* _cetak = nullptr;
};
