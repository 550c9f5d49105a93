#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

// Hands work from one producer thread to one consumer thread, holding at
// most `capacity` items so a fast producer cannot pile up memory.
template <typename T>
class HandoffQueue
{
public:
    explicit HandoffQueue(size_t capacity) : m_capacity(capacity) {}

    void push(T item)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_items.size() < m_capacity; });
        m_items.push_back(std::move(item));
        m_changed.notify_all();
    }

    // No more items will come; pop answers nothing once the queue is empty.
    void close()
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        m_changed.notify_all();
    }

    std::optional<T> pop()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_items.empty() || m_closed; });
        if (m_items.empty())
            return std::nullopt;
        T item = std::move(m_items.front());
        m_items.pop_front();
        m_changed.notify_all();
        return item;
    }

private:
    const size_t m_capacity;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<T> m_items;
    bool m_closed = false;
};
