#pragma once
// Holds the card of the current login step; its height follows the card's
// over 160 ms whenever the card or its content changes.
#include <QPointer>
#include <QWidget>

class QVariantAnimation;

class WadahKartu : public QWidget {
    Q_OBJECT
public:
    static constexpr int lamaMs = 160;

    explicit WadahKartu(QWidget* parent = nullptr);
    // Shows `kartu` (taken over) in place of the one shown before.
    void ganti(QWidget* kartu);
    QWidget* kartu() const { return _kartu; }
    // The height the container is heading for.
    int tinggiTujuan() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void ikuti();
    void susun();

    QPointer<QWidget> _kartu;
    QVariantAnimation* _anim;
};
