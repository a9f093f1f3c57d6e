#pragma once
// Singleton<T>: a plain object made on first use of Instance() and kept for the rest of the process.
//
//   class QualityManager : public tarn::utils::Singleton<QualityManager> { ... };
//   QualityManager::Instance().Check();

namespace tarn::utils {

template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
};

}  // namespace tarn::utils
