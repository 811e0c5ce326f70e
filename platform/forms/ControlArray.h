#pragma once

#include "platform/forms/Container.h"
#include "platform/forms/Control.h"
#include "platform/forms/Event.h"
#include "platform/vb/Error.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

namespace forms {

// What every control array offers without its element kind.
class ControlArrayBase {
public:
    virtual ~ControlArrayBase();
    ControlArrayBase(const ControlArrayBase&) = delete;
    ControlArrayBase& operator=(const ControlArrayBase&) = delete;

    const QString& Name() const { return m_name; }
    // The kind of its elements ("TextBox").
    virtual QString ElementTypeName() const = 0;
    int Count() const { return int(m_items.size()); }
    // Lowest and highest index; raise 9 on an empty array.
    int LBound() const;
    int UBound() const;
    bool Exists(int index) const { return m_items.count(index) > 0; }
    // The indexes present, ascending (an array may have gaps).
    std::vector<int> Indexes() const;
    // The element with that index; raises 340 when there is none.
    Control& item(int index) const;

protected:
    ControlArrayBase(Container& container, const QString& name);
    Container& defaultContainer() const { return *m_container; }
    // Stores a new element; raises 360 when the index is taken.
    void store(int index, std::unique_ptr<Control> control);
    void erase(int index);
    static void setIndex(Control& control, int index) { control.m_index = index; }

    std::map<int, std::unique_ptr<Control>> m_items;

private:
    Container* m_container;
    Form* m_form;
    QString m_name;
};

// A control array: elements of one kind and name told apart by index, as
// `txtFieldData(i)`. Elements are made with add() (the layout's elements)
// or Load() (made at run time, a copy of element 0's kind placed where the
// caller says), and reached with `txtFieldData(i)`.
//
// One handler serves every element of an event, with the index first:
//     txtFieldData.handle(&TextBox::Change, [this](int Index) { ... });
// It also serves elements added later.
template <class T>
class ControlArray : public ControlArrayBase {
    static_assert(std::is_base_of_v<Control, T>);

public:
    ControlArray(Container& container, const QString& name) : ControlArrayBase(container, name) {}

    QString ElementTypeName() const override { return m_typeName; }

    // A new element in the array's container or in another one.
    T& add(int index) { return add(index, defaultContainer()); }
    T& add(int index, Container& container)
    {
        auto element = std::make_unique<T>(container, Name());
        T& ref = *element;
        if (m_typeName.isEmpty())
            m_typeName = ref.TypeName();
        setIndex(ref, index);
        store(index, std::move(element));
        for (const auto& wire : m_wiring)
            wire(ref, index);
        return ref;
    }
    // The Load statement on an array element; the new element is hidden.
    T& Load(int index)
    {
        T& ref = add(index);
        ref.setVisible(false);
        return ref;
    }
    // The Unload statement on an element made with Load.
    void Unload(int index) { erase(index); }

    T& operator()(int index) const { return static_cast<T&>(item(index)); }

    template <class C, class... Args>
    void handle(Event<Args...> C::*event,
                std::type_identity_t<std::function<void(int, Args...)>> handler)
    {
        static_assert(std::is_base_of_v<C, T>);
        auto wire = [event, handler](T& element, int index) {
            (element.*event) = [handler, index](Args... args) { handler(index, args...); };
        };
        for (auto& [index, control] : m_items)
            wire(static_cast<T&>(*control), index);
        m_wiring.push_back(std::move(wire));
    }

    // Each element in index order.
    template <class F>
    void forEach(F&& f) const
    {
        for (const auto& [index, control] : m_items)
            f(static_cast<T&>(*control));
    }

private:
    QString m_typeName;
    std::vector<std::function<void(T&, int)>> m_wiring;
};

}  // namespace forms
