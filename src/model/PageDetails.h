#pragma once
// What a pusher hands along with a page: a user, a chat-list row, a disconnect code, a page
// name or other text, or nothing.

#include <QString>
#include <memory>
#include <variant>

class User;
struct ChatListRow;

class PageDetails {
public:
    using Value =
        std::variant<std::monostate, bool, int, double, QString, std::shared_ptr<User>, std::shared_ptr<ChatListRow>>;

    PageDetails() = default;
    PageDetails(bool b) : value_(b) {}
    PageDetails(int i) : value_(i) {}
    PageDetails(double d) : value_(d) {}
    PageDetails(const char* s) : value_(QString::fromUtf8(s)) {}
    PageDetails(const QString& s) : value_(s) {}
    PageDetails(std::shared_ptr<User> u) : value_(u ? Value(std::move(u)) : Value()) {}
    PageDetails(std::shared_ptr<ChatListRow> r) : value_(r ? Value(std::move(r)) : Value()) {}

    bool isNone() const { return std::holds_alternative<std::monostate>(value_); }
    // Present means anything but none, the empty text, the number 0 and false.
    bool isPresent() const {
        return std::visit(
            [](const auto& v) -> bool {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>)
                    return false;
                else if constexpr (std::is_same_v<T, bool>)
                    return v;
                else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, double>)
                    return v != 0;
                else if constexpr (std::is_same_v<T, QString>)
                    return !v.isEmpty();
                else
                    return true;
            },
            value_);
    }

    template <class T>
    bool is() const {
        return std::holds_alternative<T>(value_);
    }
    // The value as T, or null when it holds something else.
    template <class T>
    const T* as() const {
        return std::get_if<T>(&value_);
    }
    std::shared_ptr<User> user() const {
        auto p = as<std::shared_ptr<User>>();
        return p ? *p : nullptr;
    }
    std::shared_ptr<ChatListRow> chatListRow() const {
        auto p = as<std::shared_ptr<ChatListRow>>();
        return p ? *p : nullptr;
    }
    QString text() const {
        auto p = as<QString>();
        return p ? *p : QString();
    }

    const Value& value() const { return value_; }
    bool operator==(const PageDetails& o) const { return value_ == o.value_; }

private:
    Value value_;
};
