#pragma once
// What an open dialog shows, found across every widget on screen: a shown
// control by its name, a shown text, and a click on a control's centre. For
// screen tests only (it needs the app layer's widgets).
#include "widgets/ringkas.h"

#include <QApplication>
#include <QLayout>
#include <QTest>
#include <QWidget>

namespace uji::tampak {

// The shown widget of that name and type; null when there is none.
template <typename W = QWidget>
W* cari(const QString& nama)
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == nama && w->isVisible())
            if (auto* x = qobject_cast<W*>(w))
                return x;
    return nullptr;
}

// Whether a shown text widget shows exactly this text.
inline bool tampil(const QString& teks)
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* t = qobject_cast<Teks*>(w); t && t->isVisible() && t->teks() == teks)
            return true;
    return false;
}

// Whether a shown text widget's text begins so.
inline bool adaTeksBerawal(const QString& awal)
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* t = qobject_cast<Teks*>(w); t && t->isVisible() && t->teks().startsWith(awal))
            return true;
    return false;
}

// A widget's height once pending layout work is done, inside it and around
// it (a layout that settles may ask its parent's to settle again).
inline int tinggiTertata(QWidget* w)
{
    for (int putaran = 0; putaran < 4; ++putaran) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QWidget* x : w->findChildren<QWidget*>())
            if (x->layout())
                x->layout()->activate();
        for (QWidget* x = w; x; x = x->parentWidget())
            if (x->layout())
                x->layout()->activate();
    }
    return w->height();
}

inline void klik(QWidget* w)
{
    QVERIFY2(w, "kontrol tidak ada");
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

} // namespace uji::tampak
