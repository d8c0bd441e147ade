/*
 * Caches image bytes in one process-wide table with least-recently-used eviction. A list keeps the
 * entries in order of use and a hash maps each key to its list position, so neither lookup nor
 * eviction scans the list. Calls must not overlap across threads, as even a lookup reorders the
 * list.
 */
#include "core/utils/playlist_image_bytes_cache.h"

#include <QHash>
#include <list>

namespace {

// Most recently used at the front; the index finds an entry's place in the order.
class LruTable {
public:
    // The entry stays in the table; it is only moved to the front, and a copy is returned.
    std::optional<QByteArray> take(const QString& key)
    {
        const auto found = m_index.constFind(key);
        if (found == m_index.cend()) {
            return std::nullopt;
        }
        // splice relinks the node without invalidating iterators, so the index needs no update.
        m_order.splice(m_order.begin(), m_order, found.value());
        return m_order.front().second;
    }

    void insert(const QString& key, const QByteArray& bytes, std::size_t capacity)
    {
        // The old node must go first: left in the list, its later eviction would remove the index
        // entry of the new one.
        if (const auto found = m_index.constFind(key); found != m_index.cend()) {
            m_order.erase(found.value());
        }
        m_order.emplace_front(key, bytes);
        m_index.insert(key, m_order.begin());
        while (m_order.size() > capacity) {
            // The index goes first because the key is read from the node that pop_back destroys.
            m_index.remove(m_order.back().first);
            m_order.pop_back();
        }
    }

private:
    using Entries = std::list<std::pair<QString, QByteArray>>;
    Entries m_order;
    QHash<QString, Entries::iterator> m_index;
};

LruTable& entries()
{
    static LruTable table;
    return table;
}

} // namespace

std::optional<QByteArray> PlaylistImageBytesCache::get(const QString& playlistId, const QString& imageUrl)
{
    return entries().take(key(playlistId, imageUrl));
}

void PlaylistImageBytesCache::put(const QString& playlistId, const QString& imageUrl, const QByteArray& bytes)
{
    if (bytes.isEmpty()) {
        return;
    }
    entries().insert(key(playlistId, imageUrl), bytes, capacity);
}

QString PlaylistImageBytesCache::key(const QString& playlistId, const QString& imageUrl)
{
    return playlistId + u'|' + imageUrl;
}
