// The 3-D view's scene: the chamber's surface and lines from C++, a camera
// the widget steers, a light that follows it, and the two ends named.
import QtQuick
import QtQuick3D
import Zelvanor.View3D

Item {
    id: root
    property vector3d cameraPosition: Qt.vector3d(0, 0, 1000)
    property quaternion cameraRotation: Qt.quaternion(1, 0, 0, 0)
    property real clipNear: 1
    property real clipFar: 10000
    property real fieldOfView: 45
    property alias surface: surfaceGeometry
    property alias lines: lineGeometry
    property string portText
    property string tailText
    property point portAt
    property point tailAt
    property point portAway
    property point tailAway
    property bool portShown: false
    property bool tailShown: false
    property string problem
    property string hint

    View3D {
        id: view
        anchors.fill: parent
        camera: camera
        renderMode: View3D.Underlay
        // No multisampling: it would cost more memory than the rest of the
        // scene under a software renderer.
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            clearColor: "#eef0f3"
            antialiasingMode: SceneEnvironment.NoAA
        }

        PerspectiveCamera {
            id: camera
            position: root.cameraPosition
            rotation: root.cameraRotation
            clipNear: root.clipNear
            clipFar: root.clipFar
            fieldOfView: root.fieldOfView
        }

        // From over the builder's shoulder, so that what faces the camera is lit.
        DirectionalLight {
            rotation: root.cameraRotation.times(Qt.quaternion(0.966, -0.259, 0, 0))
            ambientColor: Qt.rgba(0.35, 0.35, 0.35, 1)
            brightness: 0.9
        }

        Model {
            geometry: ChamberGeometry { id: surfaceGeometry }
            materials: DefaultMaterial {
                vertexColorsEnabled: true
                specularAmount: 0.15
                cullMode: Material.NoCulling
            }
        }

        Model {
            geometry: ChamberGeometry { id: lineGeometry }
            materials: DefaultMaterial {
                lighting: DefaultMaterial.NoLighting
                diffuseColor: "#1d1f24"
            }
        }
    }

    component EndLabel: Rectangle {
        property alias text: label.text
        property point at
        property point away
        // Beyond its end in the direction away from the chamber, inside the view.
        x: Math.max(4, Math.min(at.x + away.x * (width / 2 + 10) - width / 2, root.width - width - 4))
        y: Math.max(4, Math.min(at.y + away.y * (height / 2 + 10) - height / 2, root.height - height - 4))
        width: label.implicitWidth + 12
        height: label.implicitHeight + 6
        radius: 3
        color: "#f8f8f8"
        border.color: "#1d1f24"
        Text {
            id: label
            anchors.centerIn: parent
            color: "#1d1f24"
            font.pixelSize: 14
        }
    }

    EndLabel { objectName: "portLabel"; text: root.portText; at: root.portAt; away: root.portAway; visible: root.portShown }
    EndLabel { objectName: "tailLabel"; text: root.tailText; at: root.tailAt; away: root.tailAway; visible: root.tailShown }

    Text {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
        wrapMode: Text.Wrap
        text: root.hint
        color: "#3a3d44"
        font.pixelSize: 12
    }

    Rectangle {
        visible: root.problem.length > 0
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
        height: problemText.implicitHeight + 12
        color: "#fff3cd"
        border.color: "#8a6d1d"
        Text {
            id: problemText
            anchors { fill: parent; margins: 6 }
            text: root.problem
            wrapMode: Text.Wrap
            color: "#3d2f00"
        }
    }
}
