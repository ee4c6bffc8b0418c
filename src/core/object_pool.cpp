/*
 * Lends copies from the front of a list and takes them back at its end, growing when the list is
 * empty. Copies come in through PoolObject, new or returned, and so start out alike.
 */
#include "core/object_pool.h"

namespace quillory {

namespace {

constexpr int GROWTH = 5;

}  // namespace

// A screen may ask for cells before the pool has started, so whichever comes first fills it.
void QLObjectPool::Fill() {
    if (objectPoolContainer) return;
    objectPoolContainer = CreateObject("ObjectPoolContainer");
    AddCopies(bufferSize);
}

void QLObjectPool::AddCopies(int count) {
    for (int i = 0; i < count; ++i) PoolObject(Instantiate(templateName, *objectPoolContainer));
}

Object& QLObjectPool::GetObject() {
    Fill();
    // Copies destroyed while idle are dropped first, or the front could be a dead one.
    std::erase(objectPool, nullptr);
    if (objectPool.empty()) AddCopies(GROWTH);
    Object& object = *objectPool.front();
    objectPool.erase(objectPool.begin());
    object.SetActive(true);
    return object;
}

void QLObjectPool::PoolObject(Object& object) {
    if (object.Name() != templateName) return;
    Fill();
    // A copy returned twice is listed once, so it can't be lent to two users.
    std::erase(objectPool, Ref<Object>(object));
    objectPool.emplace_back(object);
    object.SetParent(*objectPoolContainer, Keep::LocalValues);
    object.SetLocalPosition({0, 0});
    object.SetRotation(0);
    object.SetScale(1);
    object.SetActive(false);
}

}  // namespace quillory
