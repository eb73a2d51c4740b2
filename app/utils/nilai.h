#pragma once
// App-wide observable value: a value plus a signal that fires only when the
// value actually changes.
#include <QObject>

#include <utility>

class NilaiDasar : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void berubah();
};

template <typename T>
class Nilai : public NilaiDasar {
public:
    explicit Nilai(T awal = T{}, QObject* parent = nullptr)
        : NilaiDasar(parent), _nilai(std::move(awal)) {}

    const T& nilai() const { return _nilai; }
    const T& operator()() const { return _nilai; }

    // Sets the value; notifies listeners only when it differs.
    void atur(T baru)
    {
        if (baru == _nilai)
            return;
        _nilai = std::move(baru);
        Q_EMIT berubah();
    }

    // For values without a meaningful equality or when a change must be
    // announced even though the value compares equal.
    void aturPaksa(T baru)
    {
        _nilai = std::move(baru);
        Q_EMIT berubah();
    }

private:
    T _nilai;
};
