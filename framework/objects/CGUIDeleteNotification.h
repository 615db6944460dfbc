#ifndef CGUIDELETENOTIFICATION_H
#define CGUIDELETENOTIFICATION_H

// Lets a loop that calls out of an object learn that the object was destroyed
// meanwhile: the loop arms the notification with a local flag, and the
// destructor sets that flag. After the destruction the loop must touch
// nothing of the object again.
class CGUIDeleteNotification
{
public:
    CGUIDeleteNotification() = default;
    CGUIDeleteNotification(const CGUIDeleteNotification&) = delete;
    CGUIDeleteNotification& operator=(const CGUIDeleteNotification&) = delete;
    // Sets the armed flag to true.
    virtual ~CGUIDeleteNotification();

    // Null disarms. Returns the flag armed before, so nested loops can chain.
    bool* Arm(bool* pDeleted);

private:
    bool* m_pDeleted = nullptr;
};

#endif // CGUIDELETENOTIFICATION_H
